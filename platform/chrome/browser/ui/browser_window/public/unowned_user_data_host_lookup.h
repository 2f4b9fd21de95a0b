#ifndef CHROME_BROWSER_UI_BROWSER_WINDOW_PUBLIC_UNOWNED_USER_DATA_HOST_LOOKUP_H_
#define CHROME_BROWSER_UI_BROWSER_WINDOW_PUBLIC_UNOWNED_USER_DATA_HOST_LOOKUP_H_

namespace ui {
class UnownedUserDataHost;
}

class BrowserWindowInterface;

// The window's host of unowned user data, where window features (the
// exclusive-access manager, the side-panel UI, the command controller)
// register under their kDataKeyImpl. Made on first use; it lives as long as
// the window. Stands in for BrowserWindowInterface::GetUnownedUserDataHost()
// until the window interface carries it.
ui::UnownedUserDataHost& GetUnownedUserDataHostOf(BrowserWindowInterface& browser);

#endif  // CHROME_BROWSER_UI_BROWSER_WINDOW_PUBLIC_UNOWNED_USER_DATA_HOST_LOOKUP_H_
