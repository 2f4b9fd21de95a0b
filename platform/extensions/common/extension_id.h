#ifndef EXTENSIONS_COMMON_EXTENSION_ID_H_
#define EXTENSIONS_COMMON_EXTENSION_ID_H_

#include <string>
#include <vector>

namespace extensions {

// 32 letters a to p, derived from the extension's public key.
using ExtensionId = std::string;
using ExtensionIdList = std::vector<ExtensionId>;

}  // namespace extensions

#endif  // EXTENSIONS_COMMON_EXTENSION_ID_H_
