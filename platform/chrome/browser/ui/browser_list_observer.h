#ifndef CHROME_BROWSER_UI_BROWSER_LIST_OBSERVER_H_
#define CHROME_BROWSER_UI_BROWSER_LIST_OBSERVER_H_

#include "base/observer_list_types.h"

class Browser;

class BrowserListObserver : public base::CheckedObserver {
 public:
  // After |browser| joined the list (at the end of its construction).
  virtual void OnBrowserAdded(Browser* browser) {}
  // After |browser| left the list (in its destruction, its tabs already
  // closed).
  virtual void OnBrowserRemoved(Browser* browser) {}

 protected:
  ~BrowserListObserver() override = default;
};

#endif  // CHROME_BROWSER_UI_BROWSER_LIST_OBSERVER_H_
