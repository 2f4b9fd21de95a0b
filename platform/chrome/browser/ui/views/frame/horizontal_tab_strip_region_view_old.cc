/*
 * Builds a tab-strip region on a horizontal flex layout, in which the container around the tab
 * strip takes the width its siblings leave. The order in which the constructor adds the children
 * is their order along the strip, while GetChildrenInZOrder gives a separate order for painting.
 * The tab menu button goes through the vorn helpers in both places and has no member here.
 */
#include "chrome/browser/ui/views/frame/horizontal_tab_strip_region_view_old.h"

#include <memory>

#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/ui/views/tabs/tab_strip.h"
#include "chrome/browser/ui/views/tabs/tab_strip_control_button.h"
#include "chrome/browser/vorn/vorn_tab_menu.h"
#include "components/vector_icons/vector_icons.h"
#include "ui/base/metadata/metadata_impl_macros.h"
#include "ui/views/accessibility/view_accessibility.h"
#include "ui/views/background.h"
#include "ui/views/layout/fill_layout.h"
#include "ui/views/layout/flex_layout.h"
#include "ui/views/view_class_properties.h"

namespace {

constexpr int kLeadingMargin = 8;
constexpr int kTrailingMargin = 8;
constexpr int kControlSpacing = 4;

}  // namespace

HorizontalTabStripRegionViewOld::HorizontalTabStripRegionViewOld(BrowserView* browser_view)
    : browser_view_(browser_view) {
  // A null view and a view without a browser end up as the same null, which is passed on to the
  // menu helper and the button and gives the strip a null model.
  Browser* browser = browser_view_ ? browser_view_->browser() : nullptr;
  SetBackground(views::CreateSolidBackground(kColorTabStripBackground));
  layout_manager_ = SetLayoutManager(std::make_unique<views::FlexLayout>());
  layout_manager_->SetOrientation(views::LayoutOrientation::kHorizontal)
      .SetCrossAxisAlignment(views::LayoutAlignment::kStretch)
      .SetInteriorMargin(gfx::Insets::TLBR(0, kLeadingMargin, 0, kTrailingMargin))
      .SetBetweenChildSpacing(kControlSpacing);

  // Vorn: a normal window's tab menu button, the region's first child.
  vorn::AddTabMenuButton(this, browser);

  tab_strip_container_ = AddChildView(std::make_unique<views::View>());
  tab_strip_container_->SetLayoutManager(std::make_unique<views::FillLayout>());
  // The weight gives the container the leftover width: with a 28 wide button and no menu button, a
  // 1000 wide region leaves it 1000 - 8 - 4 - 28 - 8 = 952.
  tab_strip_container_->SetProperty(views::kFlexBehaviorKey,
                                    views::FlexSpecification().WithWeight(1));
  tab_strip_ = tab_strip_container_->AddChildView(
      std::make_unique<TabStrip>(browser ? browser->tab_strip_model() : nullptr));

  new_tab_button_ = AddChildView(std::make_unique<TabStripControlButton>(
      browser, views::Button::PressedCallback(), vector_icons::kAddWeight500CustomIcon));
  new_tab_button_->SetTooltipText(u"New tab");
  new_tab_button_->GetViewAccessibility().SetName(u"New tab");
  // Overrides the layout's stretch for this child, so the button keeps its own height in the
  // middle of the strip.
  new_tab_button_->SetProperty(views::kCrossAxisAlignmentKey, views::LayoutAlignment::kCenter);
}

HorizontalTabStripRegionViewOld::~HorizontalTabStripRegionViewOld() {
  // The children go with the view tree; the pointers die with this view.
  RemoveAllChildViews();
  // Cleared once the views are gone, so that no member still points at a deleted child.
  tab_strip_container_ = nullptr;
  tab_strip_ = nullptr;
  new_tab_button_ = nullptr;
}

views::View::Views HorizontalTabStripRegionViewOld::GetChildrenInZOrder() {
  Views children;
  // The checks keep null out of the list while a child is not yet created or already removed.
  if (new_tab_button_)
    children.push_back(new_tab_button_);
  if (tab_strip_container_)
    children.push_back(tab_strip_container_);
  // Vorn: the tab menu button is painted last, above the platform's children.
  vorn::AppendTabMenuButtonsInZOrder(this, children);
  return children;
}

BEGIN_METADATA(HorizontalTabStripRegionViewOld)
END_METADATA
