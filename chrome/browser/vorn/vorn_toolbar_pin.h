#ifndef CHROME_BROWSER_VORN_VORN_TOOLBAR_PIN_H_
#define CHROME_BROWSER_VORN_VORN_TOOLBAR_PIN_H_

class Profile;

namespace extensions {
class ExtensionPrefs;
}

namespace vorn {

// Profile preference: the companion extension has been pinned once.
inline constexpr char kToolbarPinnedOnce[] = "vorn.toolbar_pinned_once";

// Pins the companion extension first on the toolbar the first time a regular
// profile's toolbar holds its action, and never again, so a user who unpins
// it keeps it unpinned. |extension_prefs| are |profile|'s.
void PinVornExtensionOnce(Profile* profile, extensions::ExtensionPrefs* extension_prefs);

}  // namespace vorn

#endif  // CHROME_BROWSER_VORN_VORN_TOOLBAR_PIN_H_
