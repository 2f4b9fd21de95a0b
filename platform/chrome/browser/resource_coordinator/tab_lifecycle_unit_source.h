#ifndef CHROME_BROWSER_RESOURCE_COORDINATOR_TAB_LIFECYCLE_UNIT_SOURCE_H_
#define CHROME_BROWSER_RESOURCE_COORDINATOR_TAB_LIFECYCLE_UNIT_SOURCE_H_

#include "base/no_destructor.h"
#include "chrome/browser/ui/browser_list_observer.h"
#include "chrome/browser/ui/tabs/tab_strip_model_observer.h"

namespace content {
class WebContents;
}

namespace resource_coordinator {

class LifecycleUnit;
class TabLifecycleUnitExternal;

// Gives every tab a lifecycle unit: a contents gets one when it is first
// inserted into the tab strip of a browser window and keeps it until it is
// destroyed. While the contents is detached from every strip the unit refuses
// to discard. Made on first use; it then watches every window, including
// those already open. UI thread only.
class TabLifecycleUnitSource : public BrowserListObserver, public TabStripModelObserver {
 public:
  static TabLifecycleUnitSource* GetInstance();

  // The unit of |web_contents|, or null when it never was a tab.
  static TabLifecycleUnitExternal* GetTabLifecycleUnitExternal(content::WebContents* web_contents);
  static LifecycleUnit* GetLifecycleUnit(content::WebContents* web_contents);

  TabLifecycleUnitSource(const TabLifecycleUnitSource&) = delete;
  TabLifecycleUnitSource& operator=(const TabLifecycleUnitSource&) = delete;

  // BrowserListObserver:
  void OnBrowserAdded(Browser* browser) override;
  void OnBrowserRemoved(Browser* browser) override;

  // TabStripModelObserver:
  void OnTabStripModelChanged(TabStripModel* tab_strip_model,
                              const TabStripModelChange& change,
                              const TabStripSelectionChange& selection) override;

 private:
  friend class base::NoDestructor<TabLifecycleUnitSource>;
  class TabLifecycleUnit;

  TabLifecycleUnitSource();
  ~TabLifecycleUnitSource() override;

  static TabLifecycleUnit* GetUnit(content::WebContents* web_contents);
  void OnTabInserted(TabStripModel* tab_strip_model, content::WebContents* contents);
};

}  // namespace resource_coordinator

#endif  // CHROME_BROWSER_RESOURCE_COORDINATOR_TAB_LIFECYCLE_UNIT_SOURCE_H_
