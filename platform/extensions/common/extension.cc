/*
 * Creates extensions from a manifest that is already parsed. Create() is the way in, as the
 * constructor is private, and it checks only the id, not the manifest's contents.
 */
#include "extensions/common/extension.h"

#include <utility>

#include "extensions/common/manifest_constants.h"

namespace extensions {

// static
scoped_refptr<Extension> Extension::Create(const base::FilePath& path,
                                           mojom::ManifestLocation location,
                                           const base::Value::Dict& value,
                                           int flags,
                                           const ExtensionId& explicit_id,
                                           std::string* error) {
  if (!IdIsValid(explicit_id)) {
    *error = "Invalid extension id: " + explicit_id;
    return nullptr;
  }
  // The manifest is cloned, so the caller's dictionary stays its own. |error| is left untouched on
  // success.
  return scoped_refptr<Extension>(new Extension(path, location, value.Clone(), explicit_id));
}

// static
bool Extension::IdIsValid(const std::string& id) {
  if (id.size() != 32)
    return false;
  for (char c : id) {
    // A digit, a capital or a letter such as 'q' fails the whole id.
    if (c < 'a' || c > 'p')
      return false;
  }
  return true;
}

Extension::Extension(const base::FilePath& path,
                     mojom::ManifestLocation location,
                     base::Value::Dict manifest,
                     ExtensionId id)
    : path_(path), location_(location), manifest_(std::move(manifest)), id_(std::move(id)) {
  // Reads the member, as the parameter has been moved from. Without a string name, name_ stays
  // empty.
  if (const std::string* name = manifest_.FindString(manifest_keys::kName))
    name_ = *name;
}

Extension::~Extension() = default;

}  // namespace extensions
