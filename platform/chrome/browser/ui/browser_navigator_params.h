#ifndef CHROME_BROWSER_UI_BROWSER_NAVIGATOR_PARAMS_H_
#define CHROME_BROWSER_UI_BROWSER_NAVIGATOR_PARAMS_H_

#include "base/memory/raw_ptr.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "ui/base/page_transition_types.h"
#include "ui/base/window_open_disposition.h"
#include "url/gurl.h"

class Browser;

namespace content {
class WebContents;
}

// What chrome::Navigate opens, where, and how.
struct NavigateParams {
  NavigateParams(Browser* browser, const GURL& url, ui::PageTransition transition);
  NavigateParams(const NavigateParams&) = delete;
  NavigateParams& operator=(const NavigateParams&) = delete;
  ~NavigateParams();

  GURL url;
  ui::PageTransition transition;
  WindowOpenDisposition disposition = WindowOpenDisposition::CURRENT_TAB;

  enum WindowAction {
    // Leave the window as it is.
    NO_ACTION = 0,
    // Show the window and make it active.
    SHOW_WINDOW = 1,
    // Show the window without activating it (a hidden window of the
    // stand-in becomes active all the same).
    SHOW_WINDOW_INACTIVE = 2,
  };
  WindowAction window_action = NO_ACTION;

  // The user asked for this navigation.
  bool user_gesture = true;
  // AddTabTypes for a tab that the navigation inserts.
  int tabstrip_add_types = ADD_ACTIVE;
  // Where a new tab goes; -1 lets the strip choose (the end).
  int tabstrip_index = -1;

  // The window to navigate in.
  raw_ptr<Browser> browser;

  // Output: the tab that the navigation inserted or navigated (for a
  // singleton tab, also the existing tab it chose); null when it did
  // nothing.
  raw_ptr<content::WebContents> navigated_or_inserted_contents = nullptr;
};

#endif  // CHROME_BROWSER_UI_BROWSER_NAVIGATOR_PARAMS_H_
