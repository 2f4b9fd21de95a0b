/*
 * Keeps the map keyed by each extension's own id, so insertion, removal and lookup go through one
 * key.
 */
#include "extensions/common/extension_set.h"

#include <utility>

namespace extensions {

ExtensionSet::ExtensionSet() = default;
ExtensionSet::~ExtensionSet() = default;

bool ExtensionSet::Insert(scoped_refptr<const Extension> extension) {
  // Copied out first, because |extension| itself is then moved into the map.
  ExtensionId id = extension->id();
  return extensions_.emplace(std::move(id), std::move(extension)).second;
}

bool ExtensionSet::Remove(const ExtensionId& id) {
  return extensions_.erase(id) > 0;
}

const Extension* ExtensionSet::GetByID(const ExtensionId& id) const {
  auto it = extensions_.find(id);
  return it == extensions_.end() ? nullptr : it->second.get();
}

}  // namespace extensions
