/*
 * Decides whether an extension may run off the record, from its location in the registry first and
 * its stored preference second.
 */
#include "extensions/browser/extension_util.h"

#include "extensions/browser/extension_prefs.h"
#include "extensions/browser/extension_registry.h"
#include "extensions/common/extension.h"

namespace extensions {
namespace util {

bool IsIncognitoEnabled(const ExtensionId& extension_id, content::BrowserContext* context) {
  // Only the enabled set is searched, so a disabled component extension falls through to the
  // preference.
  const Extension* extension =
      ExtensionRegistry::Get(context)->GetExtensionById(extension_id, ExtensionRegistry::ENABLED);
  if (extension && (extension->location() == mojom::ManifestLocation::kComponent ||
                    extension->location() == mojom::ManifestLocation::kExternalComponent)) {
    return true;
  }
  return ExtensionPrefs::Get(context)->IsIncognitoEnabled(extension_id);
}

}  // namespace util
}  // namespace extensions
