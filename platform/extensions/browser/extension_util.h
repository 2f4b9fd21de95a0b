#ifndef EXTENSIONS_BROWSER_EXTENSION_UTIL_H_
#define EXTENSIONS_BROWSER_EXTENSION_UTIL_H_

#include "extensions/common/extension_id.h"

namespace content {
class BrowserContext;
}

namespace extensions {
namespace util {

// Whether the extension runs in off-the-record windows: always for an
// enabled component extension, otherwise when the user allowed it.
bool IsIncognitoEnabled(const ExtensionId& extension_id, content::BrowserContext* context);

}  // namespace util
}  // namespace extensions

#endif  // EXTENSIONS_BROWSER_EXTENSION_UTIL_H_
