#ifndef CHROME_BROWSER_UI_VIEWS_FRAME_HORIZONTAL_TAB_STRIP_REGION_VIEW_OLD_H_
#define CHROME_BROWSER_UI_VIEWS_FRAME_HORIZONTAL_TAB_STRIP_REGION_VIEW_OLD_H_

#include "base/memory/raw_ptr.h"
#include "ui/views/view.h"

class BrowserView;
class TabStrip;
class TabStripControlButton;

namespace views {
class FlexLayout;
}

// The window's tab-strip region while "TabStripUnification" is off: the tab
// strip in a container that takes the free width, then the new-tab button,
// laid out along the strip.
class HorizontalTabStripRegionViewOld : public views::View {
  METADATA_HEADER(HorizontalTabStripRegionViewOld, views::View);

 public:
  // |browser_view| may be null, or have no browser: the region then has a
  // strip without tabs.
  explicit HorizontalTabStripRegionViewOld(BrowserView* browser_view);
  ~HorizontalTabStripRegionViewOld() override;

  views::View* tab_strip_container() { return tab_strip_container_; }
  TabStrip* tab_strip() { return tab_strip_; }
  TabStripControlButton* new_tab_button() { return new_tab_button_; }

  // views::View:
  // The new-tab button is painted under the tabs, so that a tab dragged over
  // it stays on top.
  Views GetChildrenInZOrder() override;

 private:
  const raw_ptr<BrowserView> browser_view_;
  raw_ptr<views::FlexLayout> layout_manager_ = nullptr;
  raw_ptr<views::View> tab_strip_container_ = nullptr;
  raw_ptr<TabStrip> tab_strip_ = nullptr;
  raw_ptr<TabStripControlButton> new_tab_button_ = nullptr;
};

#endif  // CHROME_BROWSER_UI_VIEWS_FRAME_HORIZONTAL_TAB_STRIP_REGION_VIEW_OLD_H_
