#ifndef EXTENSIONS_COMMON_MANIFEST_CONSTANTS_H_
#define EXTENSIONS_COMMON_MANIFEST_CONSTANTS_H_

namespace extensions {

namespace manifest_keys {

inline constexpr char kAction[] = "action";
inline constexpr char kBrowserAction[] = "browser_action";
inline constexpr char kName[] = "name";
inline constexpr char kPermissions[] = "permissions";
// The extension's public key, base64; its hash is the extension's id.
inline constexpr char kPublicKey[] = "key";

}  // namespace manifest_keys

namespace manifest_errors {

inline constexpr char kManifestUnreadable[] = "Manifest file is missing or unreadable";
inline constexpr char kManifestParseError[] = "Manifest is not valid JSON.";
inline constexpr char kManifestInvalid[] = "Manifest file is invalid";

}  // namespace manifest_errors

}  // namespace extensions

#endif  // EXTENSIONS_COMMON_MANIFEST_CONSTANTS_H_
