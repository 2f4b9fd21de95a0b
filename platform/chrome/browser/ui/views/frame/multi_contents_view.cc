/*
 * Arranges the contents area: background, app rail, one or two contents panes, a resize handle and
 * a drop overlay. The view is the delegate of its own layout manager, so the manager asks
 * CalculateProposedLayout for the children's bounds. ShowSplitView and CloseSplitView only change
 * the ratio and visibility and invalidate the layout; the new bounds come with the next layout
 * pass. The sign of split_ratio_ is the single record of whether a split is open.
 */
#include "chrome/browser/ui/views/frame/multi_contents_view.h"

#include <algorithm>
#include <memory>

#include "chrome/browser/ui/views/frame/contents_container_view.h"
#include "chrome/browser/ui/views/frame/multi_contents_background_view.h"
#include "chrome/browser/ui/views/frame/multi_contents_drop_target_view.h"
#include "chrome/browser/vorn/vorn_app_rail.h"
#include "ui/base/metadata/metadata_impl_macros.h"

MultiContentsView::MultiContentsView(BrowserView* browser_view) : browser_view_(browser_view) {
  SetLayoutManager(std::make_unique<views::DelegatingLayoutManager>(this));
  background_view_ =
      AddChildView(std::make_unique<MultiContentsBackgroundView>(browser_view_));
  // Vorn: the app rail, second child, decides its own visibility.
  vorn_app_rail_ = AddChildView(std::make_unique<vorn::VornAppRail>(browser_view));
  contents_container_views_.push_back(AddChildView(std::make_unique<ContentsContainerView>()));
  ContentsContainerView* second = AddChildView(std::make_unique<ContentsContainerView>());
  // Both panes and the handle exist from the start and are only shown or hidden, so indexes 0 and
  // 1 of the vector stay valid until the destructor.
  second->SetVisible(false);
  contents_container_views_.push_back(second);
  resize_area_ = AddChildView(std::make_unique<views::View>());
  resize_area_->SetVisible(false);
  drop_target_view_ = AddChildView(std::make_unique<MultiContentsDropTargetView>());
}

MultiContentsView::~MultiContentsView() {
  // The children go with the view tree; the pointers die with this view.
  RemoveAllChildViews();
  // The children are deleted by now, so the pointers and the vector must not keep their addresses.
  vorn_app_rail_ = nullptr;
  background_view_ = nullptr;
  resize_area_ = nullptr;
  drop_target_view_ = nullptr;
  contents_container_views_.clear();
}

void MultiContentsView::ShowSplitView(double ratio) {
  // The clamp also protects the meaning of the sign: -0.2 becomes 0, which still counts as a
  // split, and 1.4 becomes 1.
  split_ratio_ = std::clamp(ratio, 0.0, 1.0);
  contents_container_views_[1]->SetVisible(true);
  resize_area_->SetVisible(true);
  InvalidateLayout();
}

void MultiContentsView::CloseSplitView() {
  split_ratio_ = -1;
  contents_container_views_[1]->SetVisible(false);
  resize_area_->SetVisible(false);
  InvalidateLayout();
}

// Works out bounds without moving any child. Negative sizes count as 0.
views::ProposedLayout MultiContentsView::CalculateProposedLayout(
    const views::SizeBounds& size_bounds) const {
  views::ProposedLayout layouts;
  // Without a definite width and height there is nothing to divide, so the proposal stays empty.
  if (!size_bounds.width().is_bounded() || !size_bounds.height().is_bounded())
    return layouts;
  const int width = std::max(0, size_bounds.width().value());
  const int height = std::max(0, size_bounds.height().value());
  gfx::Rect available_space(width, height);

  // Vorn: the app rail takes its column at the left edge.
  if (vorn_app_rail_) vorn_app_rail_->AddToContentsLayout(layouts, available_space);

  // From here on available_space is what the rail leaves, so its x need not be 0; the panes below
  // are placed from its edges.
  layouts.child_layouts.push_back(views::ChildLayout{
      background_view_, background_view_->GetVisible(), available_space,
      views::SizeBounds(available_space.size())});

  if (IsInSplitView()) {
    // The handle's width comes off before the ratio applies. With 1000 available from x 0 and a
    // ratio of 0.3, halves is 992, the start pane gets 297 (297.6 cut down), the handle runs from
    // 297 to 305 and the end pane takes the remaining 695.
    const int halves = std::max(0, available_space.width() - kSplitHandleWidth);
    const int start_width = static_cast<int>(halves * split_ratio_);
    const gfx::Rect start(available_space.x(), available_space.y(), start_width,
                          available_space.height());
    const gfx::Rect handle(start.right(), available_space.y(),
                           std::min(kSplitHandleWidth, available_space.width()),
                           available_space.height());
    // Taking the rest up to the right edge, rather than a second product, leaves no rounding gap.
    // In a width under 8 the handle takes it all and both panes are 0 wide.
    const gfx::Rect end(handle.right(), available_space.y(),
                        std::max(0, available_space.right() - handle.right()),
                        available_space.height());
    layouts.child_layouts.push_back(views::ChildLayout{contents_container_views_[0], true,
                                                       start, views::SizeBounds(start.size())});
    layouts.child_layouts.push_back(views::ChildLayout{resize_area_, true, handle,
                                                       views::SizeBounds(handle.size())});
    layouts.child_layouts.push_back(views::ChildLayout{contents_container_views_[1], true, end,
                                                       views::SizeBounds(end.size())});
  } else {
    layouts.child_layouts.push_back(views::ChildLayout{
        contents_container_views_[0], true, available_space,
        views::SizeBounds(available_space.size())});
    // Without a split the second pane and the handle are listed as hidden with empty bounds,
    // matching the visibility that CloseSplitView sets.
    layouts.child_layouts.push_back(
        views::ChildLayout{contents_container_views_[1], false, gfx::Rect(), views::SizeBounds()});
    layouts.child_layouts.push_back(
        views::ChildLayout{resize_area_, false, gfx::Rect(), views::SizeBounds()});
  }

  // The overlay covers the whole view, rail column included.
  const gfx::Rect full(width, height);
  // Passes on the overlay's current visibility, so a layout pass neither shows nor hides it.
  layouts.child_layouts.push_back(views::ChildLayout{
      drop_target_view_, drop_target_view_->GetVisible(), full, views::SizeBounds(full.size())});
  layouts.host_size = gfx::Size(width, height);
  return layouts;
}

BEGIN_METADATA(MultiContentsView)
END_METADATA
