#ifndef CHROME_BROWSER_EXTENSIONS_API_SETTINGS_PRIVATE_PREFS_UTIL_ENUMS_H_
#define CHROME_BROWSER_EXTENSIONS_API_SETTINGS_PRIVATE_PREFS_UTIL_ENUMS_H_

namespace extensions {
namespace settings_private {

// What a write through the settings API came to.
enum class SetPrefResult {
  // Handed to the store (which may have held that value already).
  SUCCESS,
  // Registered nowhere, or imposed from above the user.
  PREF_NOT_MODIFIABLE,
  // Not on the allow-list.
  PREF_NOT_FOUND,
  // The value does not meet the key's type rule.
  PREF_TYPE_MISMATCH,
  // The key is registered with a type the API cannot write.
  PREF_TYPE_UNSUPPORTED,
};

}  // namespace settings_private
}  // namespace extensions

#endif  // CHROME_BROWSER_EXTENSIONS_API_SETTINGS_PRIVATE_PREFS_UTIL_ENUMS_H_
