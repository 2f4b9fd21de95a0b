/*
 * Checks how the two versions of the tab-strip region host the menu button. The parameterised
 * tests run once per version, with a feature flag choosing the region that a newly opened window
 * gets. They compare the region's child list, which decides the layout, with its paint order, and
 * also look at bounds, painted pixels, other window types and regions built without a browser. The
 * last test is not parameterised: it opens a window under each version in turn and compares where
 * the button lands.
 */
#include "chrome/browser/vorn/vorn_tab_menu.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/browser/ui/ui_features.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/ui/views/frame/horizontal_tab_strip_region_view_new.h"
#include "chrome/browser/ui/views/frame/horizontal_tab_strip_region_view_old.h"
#include "chrome/browser/ui/views/tabs/tab_strip.h"
#include "chrome/browser/vorn/test/tab_menu_test_base.h"
#include "components/vector_icons/vector_icons.h"
#include "third_party/skia/include/core/SkBitmap.h"
#include "ui/base/metadata/metadata_header_macros.h"
#include "ui/base/metadata/metadata_impl_macros.h"
#include "ui/color/color_provider.h"
#include "ui/views/view_utils.h"
#include "ui/views/widget/widget.h"
#include "ui/views/widget/widget_screenshot.h"

// Hosting of the button in the tab-strip region, old and new version.

namespace vorn {

// A class derived from the button, to show that the paint order follows the
// chain of parent classes.
class DerivedTabMenuButton : public TabMenuButton {
  // Names TabMenuButton as the parent class, which is the link IsViewClass() follows from a
  // derived button.
  METADATA_HEADER(DerivedTabMenuButton, TabMenuButton);

 public:
  using TabMenuButton::TabMenuButton;
};

BEGIN_METADATA(DerivedTabMenuButton)
END_METADATA

namespace {

using Type = BrowserWindowInterface::Type;

// The parameter is true for the new region and false for the old one.
class TabMenuButtonHostingTest : public TabMenuButtonTest,
                                 public testing::WithParamInterface<bool> {
 protected:
  // The flag has to be set before a test body opens a window, since the region is created with the
  // window.
  TabMenuButtonHostingTest() { features_.InitWithFeatures(Enabled(), Disabled()); }
  std::vector<base::test::FeatureRef> Enabled() {
    if (GetParam())
      return {features::kTabStripUnification};
    return {};
  }
  // The old version switches the flag off explicitly, so the tests don't depend on its default.
  std::vector<base::test::FeatureRef> Disabled() {
    if (GetParam())
      return {};
    return {features::kTabStripUnification};
  }
  static views::View* RegionOf(views::Widget* widget) {
    return ViewOf(widget)->tab_strip_region_view();
  }
  // The class names of the views a region paints, in order.
  static std::vector<std::string> PaintOrder(views::View* region) {
    std::vector<std::string> names;
    for (views::View* child : region->GetChildrenInZOrder())
      names.emplace_back(child->GetClassName());
    return names;
  }
  // What each region paints without the menu button. Tests append "TabMenuButton" to it, or expect
  // exactly this list where no button belongs.
  static std::vector<std::string> PlatformPaintOrder() {
    if (GetParam())
      return {"TabStrip", "TabStripControlButton"};
    return {"TabStripControlButton", "View"};
  }
  // Counts instances of derived classes too, as the paint-order function does.
  static int CountButtons(const views::View::Views& views) {
    return static_cast<int>(std::count_if(views.begin(), views.end(), [](views::View* v) {
      return views::IsViewClass<TabMenuButton>(v);
    }));
  }

  base::test::ScopedFeatureList features_;
};

TEST_P(TabMenuButtonHostingTest, NormalWindowLeadsWithTheButtonAndPaintsItLast) {
  auto window = OpenWindow();
  views::View* region = RegionOf(window.get());
  ASSERT_TRUE(region);
  EXPECT_EQ(region->GetClassName(),
            GetParam() ? "HorizontalTabStripRegionViewNew" : "HorizontalTabStripRegionViewOld");
  TabMenuButton* button = ButtonOf(window.get());
  ASSERT_TRUE(button);
  // First among the children, which puts it at the leading end, yet last in the paint order below.
  EXPECT_EQ(region->children().front(), button);
  EXPECT_EQ(CountButtons(region->children()), 1);

  const views::View::Views paint_order = region->GetChildrenInZOrder();
  ASSERT_FALSE(paint_order.empty());
  EXPECT_EQ(paint_order.back(), button);
  EXPECT_EQ(CountButtons(paint_order), 1);
  // Compares the whole sequence, so a platform view that is lost or moved fails as well. For the
  // new region it is TabStrip, TabStripControlButton, TabMenuButton.
  EXPECT_EQ(PaintOrder(region), Concat(PlatformPaintOrder(), {"TabMenuButton"}));
}

TEST_P(TabMenuButtonHostingTest, TheButtonStandsAtTheLeadingEndCentredAcross) {
  auto window = OpenWindow();
  views::View* region = RegionOf(window.get());
  TabMenuButton* button = ButtonOf(window.get());
  ASSERT_TRUE(button);
  EXPECT_EQ(region->height(), BrowserView::kTopContainerHeight);
  // Bounds are relative to the region. Half of the height left over goes above the button; the
  // division drops a fraction, so an odd spare pixel falls below.
  EXPECT_EQ(
      button->bounds(),
      gfx::Rect(8, (BrowserView::kTopContainerHeight - TabStripControlButton::kButtonSize) / 2,
                TabStripControlButton::kButtonSize, TabStripControlButton::kButtonSize));
  // Ahead of every control of the platform.
  for (views::View* child : region->children()) {
    if (child != button) {
      // Both values are in the region's coordinates, so touching the button's right edge is
      // allowed and overlapping it is not.
      EXPECT_GE(child->x(), button->bounds().right()) << child->GetClassName();
    }
  }
}

TEST_P(TabMenuButtonHostingTest, TheButtonIsPainted) {
  auto window = OpenWindow();
  TabMenuButton* button = ButtonOf(window.get());
  ASSERT_TRUE(button);
  const SkBitmap bitmap = views::PaintWidgetToBitmap(window.get());
  const SkColor icon = window->GetColorProvider()->GetColor(kColorToolbarButtonIcon);
  // Screen coordinates index the bitmap directly below, which relies on the window's top left
  // corner being at the screen's origin and on a scale of one.
  const gfx::Rect bounds = button->GetBoundsInScreen();
  int icon_pixels = 0;
  for (int y = bounds.y(); y < bounds.bottom(); ++y) {
    for (int x = bounds.x(); x < bounds.right(); ++x)
      icon_pixels += bitmap.getColor(x, y) == icon;
  }
  // Four squares of the grid.
  EXPECT_GE(icon_pixels, 4 * 16);
}

TEST_P(TabMenuButtonHostingTest, OtherWindowTypesGetNoButton) {
  for (Type type : {Type::TYPE_POPUP, Type::TYPE_APP, Type::TYPE_DEVTOOLS, Type::TYPE_APP_POPUP,
                    Type::TYPE_PICTURE_IN_PICTURE}) {
    SCOPED_TRACE(type);
    auto window = OpenWindow(type);
    views::View* region = RegionOf(window.get());
    ASSERT_TRUE(region);
    EXPECT_EQ(CountButtons(region->children()), 0);
    // The exact platform list shows that the paint order has no trace of the button either.
    EXPECT_EQ(PaintOrder(region), PlatformPaintOrder());
  }
}

TEST_P(TabMenuButtonHostingTest, ARegionWithoutABrowserGetsNoButton) {
  std::unique_ptr<views::View> region;
  // The region is built directly, outside a window, so the parameter has to pick the class here.
  if (GetParam())
    region = std::make_unique<HorizontalTabStripRegionViewNew>(nullptr);
  else
    region = std::make_unique<HorizontalTabStripRegionViewOld>(nullptr);
  EXPECT_EQ(CountButtons(region->children()), 0);
  EXPECT_EQ(PaintOrder(region.get()), PlatformPaintOrder());
}

TEST_P(TabMenuButtonHostingTest, PaintOrderFollowsTheClassChain) {
  // A region without a browser, given buttons afterwards.
  auto browser = Browser::Create(Browser::CreateParams(&profile_, true));
  std::unique_ptr<views::View> region;
  if (GetParam())
    region = std::make_unique<HorizontalTabStripRegionViewNew>(nullptr);
  else
    region = std::make_unique<HorizontalTabStripRegionViewOld>(nullptr);
  // An instance of the button's parent class. It must not be picked up, because the class check
  // goes from a class to its parents and not the other way.
  region->AddChildView(std::make_unique<TabStripControlButton>(
      browser.get(), views::Button::PressedCallback(), vector_icons::kAddWeight500CustomIcon));
  views::View* derived =
      region->AddChildView(std::make_unique<DerivedTabMenuButton>(browser.get()));
  views::View* plain = region->AddChildView(std::make_unique<TabMenuButton>(browser.get()));
  const views::View::Views paint_order = region->GetChildrenInZOrder();
  // Three children were added but only two count as menu buttons: two platform views plus two make
  // four.
  ASSERT_EQ(paint_order.size(), PlatformPaintOrder().size() + 2);
  // The two buttons keep their child order, derived before plain, so the exact class has no
  // influence on the position.
  EXPECT_EQ(paint_order[paint_order.size() - 2], derived);
  EXPECT_EQ(paint_order.back(), plain);
  // The buttons hold a pointer to the browser, which must outlive them, so the region goes first.
  region.reset();
}

INSTANTIATE_TEST_SUITE_P(All,
                         TabMenuButtonHostingTest,
                         testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           // Gives readable test names that end in /New or /Old instead of an
                           // index.
                           return info.param ? "New" : "Old";
                         });

TEST_F(TabMenuButtonTest, BothRegionVersionsPlaceTheButtonAlike) {
  gfx::Rect bounds[2];
  for (bool unified : {false, true}) {
    // Created anew in each turn and declared before the window, so the window closes before the
    // flag is restored.
    base::test::ScopedFeatureList features;
    if (unified)
      features.InitAndEnableFeature(features::kTabStripUnification);
    else
      features.InitAndDisableFeature(features::kTabStripUnification);
    auto window = OpenWindow();
    ASSERT_TRUE(ButtonOf(window.get()));
    // The flag is the index: false fills element 0 with the old region's bounds, true fills
    // element 1 with the new one's.
    bounds[unified] = ButtonOf(window.get())->GetBoundsInScreen();
    EXPECT_EQ(ViewOf(window.get())->tab_strip_region_view()->GetClassName(),
              unified ? "HorizontalTabStripRegionViewNew" : "HorizontalTabStripRegionViewOld");
  }
  // Without this, two empty rectangles would pass as equal.
  EXPECT_FALSE(bounds[0].IsEmpty());
  EXPECT_EQ(bounds[0], bounds[1]);
}

}  // namespace
}  // namespace vorn
