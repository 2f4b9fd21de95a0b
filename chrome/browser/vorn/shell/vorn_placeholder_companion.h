#ifndef CHROME_BROWSER_VORN_SHELL_VORN_PLACEHOLDER_COMPANION_H_
#define CHROME_BROWSER_VORN_SHELL_VORN_PLACEHOLDER_COMPANION_H_

#include <optional>
#include <string>

#include "extensions/common/caller_context.h"

class Profile;

// A test-only switch of the stand-in browser: the bundled placeholder
// extension cannot load under the companion id here (its release key is not
// known), so nothing a user clicks that needs the companion's panel can
// happen. With the switch the placeholder's key is given the companion id
// through the component loader's test seam, the same one the tests use; the
// product's loading path then runs unchanged on it.
inline constexpr char kPlaceholderAsCompanionSwitch[] = "placeholder-as-companion";

// The "key" of the bundle's placeholder manifest (the folder "vorn" in the
// "Extensions" folder beside the executable's folder). Empty, with the
// reason in |error|, when it cannot be read.
std::string ReadPlaceholderKey(std::string* error);

// Makes |profile|'s component loader give a manifest whose key is |key| the
// companion id. Call before the profile's extension system starts.
void GivePlaceholderTheCompanionId(Profile* profile, const std::string& key);

// The loaded companion extension as a caller of extension APIs: its id, the
// API permissions its manifest declares, the location it was loaded from.
// Nothing while no extension with the companion id is enabled.
std::optional<extensions::CallerContext> LoadedCompanionCaller(Profile* profile);

#endif  // CHROME_BROWSER_VORN_SHELL_VORN_PLACEHOLDER_COMPANION_H_
