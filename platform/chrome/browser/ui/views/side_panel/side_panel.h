#ifndef CHROME_BROWSER_UI_VIEWS_SIDE_PANEL_SIDE_PANEL_H_
#define CHROME_BROWSER_UI_VIEWS_SIDE_PANEL_SIDE_PANEL_H_

#include "ui/views/view.h"

// The window's side panel beside the contents area. Hidden while it shows
// no entry; the window layout gives it its preferred width, as far as the
// window allows.
class SidePanel : public views::View {
  METADATA_HEADER(SidePanel, views::View);

 public:
  static constexpr int kDefaultWidth = 320;

  SidePanel();
  ~SidePanel() override;

 protected:
  // views::View:
  gfx::Size CalculatePreferredSize(const views::SizeBounds& available_size) const override;
};

#endif  // CHROME_BROWSER_UI_VIEWS_SIDE_PANEL_SIDE_PANEL_H_
