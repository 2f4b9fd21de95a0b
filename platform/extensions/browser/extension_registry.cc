/*
 * Keeps the enabled and disabled extensions of a regular profile and tells observers when an
 * enabled one has loaded. Get() maps a context to its original one and attaches the registry to
 * that as user data, so the context owns it. Changing a set notifies nobody: the extension has to
 * be added with AddEnabled() before TriggerOnLoaded() announces it. The two sets are independent,
 * so moving an extension between them takes a removal and an addition.
 */
#include "extensions/browser/extension_registry.h"

#include <memory>
#include <utility>

#include "base/check.h"
#include "base/supports_user_data.h"
#include "content/public/browser/browser_context.h"
#include "extensions/browser/extensions_browser_client.h"

namespace extensions {
namespace {

// Only the address serves as the user data key; the value is not read.
const char kUserDataKey = 0;

// Wraps the registry because user data must derive from SupportsUserData::Data, which
// ExtensionRegistry does not.
class ExtensionRegistryHolder : public base::SupportsUserData::Data {
 public:
  explicit ExtensionRegistryHolder(content::BrowserContext* context) : registry_(context) {}
  ExtensionRegistry* registry() { return &registry_; }

 private:
  ExtensionRegistry registry_;
};

}  // namespace

ExtensionRegistry::ExtensionRegistry(content::BrowserContext* browser_context)
    : browser_context_(browser_context) {}

ExtensionRegistry::~ExtensionRegistry() = default;

// static
ExtensionRegistry* ExtensionRegistry::Get(content::BrowserContext* context) {
  content::BrowserContext* original =
      ExtensionsBrowserClient::Get()->GetOriginalContext(context);
  // The cast relies on nothing but a holder being stored under this key, which is private to this
  // file.
  auto* holder = static_cast<ExtensionRegistryHolder*>(original->GetUserData(&kUserDataKey));
  if (!holder) {
    auto owned = std::make_unique<ExtensionRegistryHolder>(original);
    // Taken before the move below empties |owned|.
    holder = owned.get();
    original->SetUserData(&kUserDataKey, std::move(owned));
  }
  return holder->registry();
}

const Extension* ExtensionRegistry::GetExtensionById(const ExtensionId& id,
                                                     int include_mask) const {
  // The enabled set is searched first, so it wins if both sets hold the id and the mask includes
  // both.
  if (include_mask & ENABLED) {
    if (const Extension* extension = enabled_extensions_.GetByID(id))
      return extension;
  }
  if (include_mask & DISABLED) {
    if (const Extension* extension = disabled_extensions_.GetByID(id))
      return extension;
  }
  return nullptr;
}

bool ExtensionRegistry::AddEnabled(scoped_refptr<const Extension> extension) {
  return enabled_extensions_.Insert(std::move(extension));
}

bool ExtensionRegistry::RemoveEnabled(const ExtensionId& id) {
  return enabled_extensions_.Remove(id);
}

bool ExtensionRegistry::AddDisabled(scoped_refptr<const Extension> extension) {
  return disabled_extensions_.Insert(std::move(extension));
}

bool ExtensionRegistry::RemoveDisabled(const ExtensionId& id) {
  return disabled_extensions_.Remove(id);
}

void ExtensionRegistry::TriggerOnLoaded(const Extension* extension) {
  // Announcing an extension that is not in the enabled set ends the process.
  CHECK(enabled_extensions_.Contains(extension->id()));
  for (ExtensionRegistryObserver& observer : observers_)
    observer.OnExtensionLoaded(browser_context_, extension);
}

void ExtensionRegistry::AddObserver(ExtensionRegistryObserver* observer) {
  observers_.AddObserver(observer);
}

void ExtensionRegistry::RemoveObserver(ExtensionRegistryObserver* observer) {
  observers_.RemoveObserver(observer);
}

}  // namespace extensions
