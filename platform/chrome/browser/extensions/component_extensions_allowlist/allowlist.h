#ifndef CHROME_BROWSER_EXTENSIONS_COMPONENT_EXTENSIONS_ALLOWLIST_ALLOWLIST_H_
#define CHROME_BROWSER_EXTENSIONS_COMPONENT_EXTENSIONS_ALLOWLIST_ALLOWLIST_H_

#include <string>

namespace extensions {

// Whether a component extension with |extension_id| may be loaded. An id
// that is not on the list is logged at ERROR and refused.
bool IsComponentExtensionAllowlisted(const std::string& extension_id);

}  // namespace extensions

#endif  // CHROME_BROWSER_EXTENSIONS_COMPONENT_EXTENSIONS_ALLOWLIST_ALLOWLIST_H_
