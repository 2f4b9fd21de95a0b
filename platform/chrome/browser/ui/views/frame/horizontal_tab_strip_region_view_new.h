#ifndef CHROME_BROWSER_UI_VIEWS_FRAME_HORIZONTAL_TAB_STRIP_REGION_VIEW_NEW_H_
#define CHROME_BROWSER_UI_VIEWS_FRAME_HORIZONTAL_TAB_STRIP_REGION_VIEW_NEW_H_

#include "base/memory/raw_ptr.h"
#include "ui/views/view.h"

class BrowserView;
class TabStrip;
class TabStripControlButton;

namespace views {
class FlexLayout;
}

// The window's tab-strip region while "TabStripUnification" is on: the tab
// strip at the width of its tabs, the new-tab button right after the last
// tab, and the free width kept as a grab handle for moving the window, laid
// out along the strip.
class HorizontalTabStripRegionViewNew : public views::View {
  METADATA_HEADER(HorizontalTabStripRegionViewNew, views::View);

 public:
  // |browser_view| may be null, or have no browser: the region then has a
  // strip without tabs.
  explicit HorizontalTabStripRegionViewNew(BrowserView* browser_view);
  ~HorizontalTabStripRegionViewNew() override;

  TabStrip* tab_strip() { return tab_strip_; }
  TabStripControlButton* new_tab_button() { return new_tab_button_; }
  views::View* reserved_grab_handle_space() { return reserved_grab_handle_space_; }

  // views::View:
  // The tabs and the new-tab button; the grab-handle space draws nothing.
  Views GetChildrenInZOrder() override;

 private:
  const raw_ptr<BrowserView> browser_view_;
  raw_ptr<views::FlexLayout> layout_manager_ = nullptr;
  raw_ptr<TabStrip> tab_strip_ = nullptr;
  raw_ptr<TabStripControlButton> new_tab_button_ = nullptr;
  raw_ptr<views::View> reserved_grab_handle_space_ = nullptr;
};

#endif  // CHROME_BROWSER_UI_VIEWS_FRAME_HORIZONTAL_TAB_STRIP_REGION_VIEW_NEW_H_
