#ifndef CHROME_BROWSER_UI_BROWSER_NAVIGATOR_H_
#define CHROME_BROWSER_UI_BROWSER_NAVIGATOR_H_

#include "chrome/browser/ui/browser_navigator_params.h"

namespace chrome {

// Opens |params->url| in |params->browser| as |params->disposition| asks:
//  - CURRENT_TAB: in the active tab (a new tab in an empty window);
//  - NEW_FOREGROUND_TAB, NEW_BACKGROUND_TAB: in a new tab, made active or
//    left behind the active one (|tabstrip_add_types| otherwise applies);
//  - SINGLETON_TAB: the window's tab already showing the address (the
//    fragment not compared) is made active, else a new active tab opens.
// Other dispositions, or no browser, do nothing. Then |window_action|
// applies to the window. The page commits at once (the stand-in loads
// nothing); |params->navigated_or_inserted_contents| tells the tab used.
void Navigate(NavigateParams* params);

}  // namespace chrome

#endif  // CHROME_BROWSER_UI_BROWSER_NAVIGATOR_H_
