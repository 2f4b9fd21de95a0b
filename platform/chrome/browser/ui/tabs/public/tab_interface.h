#ifndef CHROME_BROWSER_UI_TABS_PUBLIC_TAB_INTERFACE_H_
#define CHROME_BROWSER_UI_TABS_PUBLIC_TAB_INTERFACE_H_

#include <optional>

#include "chrome/browser/ui/tabs/split_tab_id.h"

namespace content {
class WebContents;
}

namespace tabs {

// One tab of a tab strip, as features see it. It lives while the tab is in
// its strip.
class TabInterface {
 public:
  virtual content::WebContents* GetContents() const = 0;
  // The tab is one half of a split.
  virtual bool IsSplit() const = 0;
  virtual std::optional<split_tabs::SplitTabId> GetSplit() const = 0;

 protected:
  virtual ~TabInterface() = default;
};

}  // namespace tabs

#endif  // CHROME_BROWSER_UI_TABS_PUBLIC_TAB_INTERFACE_H_
