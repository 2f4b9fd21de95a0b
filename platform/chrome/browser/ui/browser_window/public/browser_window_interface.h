#ifndef CHROME_BROWSER_UI_BROWSER_WINDOW_PUBLIC_BROWSER_WINDOW_INTERFACE_H_
#define CHROME_BROWSER_UI_BROWSER_WINDOW_PUBLIC_BROWSER_WINDOW_INTERFACE_H_

class Profile;
class SessionID;
class TabStripModel;

namespace ui {
class UnownedUserDataHost;
}

// What features may use of a browser window without depending on Browser.
class BrowserWindowInterface {
 public:
  enum Type {
    TYPE_NORMAL = 0,
    TYPE_POPUP = 1,
    TYPE_APP = 2,
    TYPE_DEVTOOLS = 3,
    TYPE_APP_POPUP = 4,
    TYPE_PICTURE_IN_PICTURE = 5,
  };

  virtual Profile* GetProfile() = 0;
  // Every window has one; null only while the window is being torn down.
  virtual TabStripModel* GetTabStripModel() = 0;
  virtual Type GetType() const = 0;
  virtual const SessionID& GetSessionID() const = 0;
  // Where the window's features (the command controller, the exclusive-access
  // manager) are found by their kDataKeyImpl.
  virtual ui::UnownedUserDataHost& GetUnownedUserDataHost() = 0;
  virtual const ui::UnownedUserDataHost& GetUnownedUserDataHost() const = 0;

 protected:
  virtual ~BrowserWindowInterface() = default;
};

#endif  // CHROME_BROWSER_UI_BROWSER_WINDOW_PUBLIC_BROWSER_WINDOW_INTERFACE_H_
