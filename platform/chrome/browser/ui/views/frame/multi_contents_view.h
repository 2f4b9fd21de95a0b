#ifndef CHROME_BROWSER_UI_VIEWS_FRAME_MULTI_CONTENTS_VIEW_H_
#define CHROME_BROWSER_UI_VIEWS_FRAME_MULTI_CONTENTS_VIEW_H_

#include <vector>

#include "ui/views/layout/delegating_layout_manager.h"
#include "ui/views/view.h"

class BrowserView;
class ContentsContainerView;
class MultiContentsBackgroundView;
class MultiContentsDropTargetView;

// Vorn: the app rail, the contents area's second child.
namespace vorn {
class VornAppRail;
}  // namespace vorn

// The window's contents area: the tab contents in one container, or two
// side by side in split view with a resize handle between them, over a
// background, under an overlay.
class MultiContentsView : public views::View, public views::LayoutDelegate {
  METADATA_HEADER(MultiContentsView, views::View);

 public:
  // The gap between the two halves of a split.
  static constexpr int kSplitHandleWidth = 8;

  explicit MultiContentsView(BrowserView* browser_view);
  ~MultiContentsView() override;

  // Split view: the start half takes |ratio| (0 to 1) of the width less the
  // handle.
  void ShowSplitView(double ratio);
  void CloseSplitView();
  bool IsInSplitView() const { return split_ratio_ >= 0; }

  const std::vector<ContentsContainerView*>& contents_container_views() const {
    return contents_container_views_;
  }
  MultiContentsBackgroundView* background_view() { return background_view_; }
  // Vorn: the rail of this window.
  vorn::VornAppRail* vorn_app_rail() { return vorn_app_rail_; }
  views::View* resize_area() { return resize_area_; }
  MultiContentsDropTargetView* drop_target_view() { return drop_target_view_; }

  // views::LayoutDelegate:
  views::ProposedLayout CalculateProposedLayout(
      const views::SizeBounds& size_bounds) const override;

 private:
  BrowserView* const browser_view_;
  MultiContentsBackgroundView* background_view_ = nullptr;
  // Vorn: the app rail child; the view tree owns it.
  vorn::VornAppRail* vorn_app_rail_ = nullptr;
  std::vector<ContentsContainerView*> contents_container_views_;
  views::View* resize_area_ = nullptr;
  MultiContentsDropTargetView* drop_target_view_ = nullptr;
  // Negative while there is no split.
  double split_ratio_ = -1;
};

#endif  // CHROME_BROWSER_UI_VIEWS_FRAME_MULTI_CONTENTS_VIEW_H_
