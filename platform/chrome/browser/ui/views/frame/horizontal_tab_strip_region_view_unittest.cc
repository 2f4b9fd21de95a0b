/*
 * Checks the old and new tab-strip regions inside popup windows: which one the feature selects,
 * where their children are placed and in what order they paint. OpenPopup builds a browser with
 * the wanted number of tabs, opens its window and runs the layout, so the tests can compare bounds
 * at once. RegionOf then gets the region from the window's BrowserView. The last test builds both
 * regions directly, without a window.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/ui_features.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/ui/views/frame/horizontal_tab_strip_region_view_new.h"
#include "chrome/browser/ui/views/frame/horizontal_tab_strip_region_view_old.h"
#include "chrome/browser/ui/views/tabs/tab_strip.h"
#include "chrome/browser/ui/views/tabs/tab_strip_control_button.h"
#include "chrome/test/base/scoped_testing_local_state.h"
#include "chrome/test/base/testing_profile.h"
#include "content/public/browser/render_process_host.h"
#include "content/public/browser/web_contents.h"
#include "ui/views/accessibility/view_accessibility.h"
#include "ui/views/test/views_test_utils.h"
#include "ui/views/widget/widget.h"

namespace {

// Popup windows show the platform's region as it stands.
class HorizontalTabStripRegionViewTest : public testing::Test {
 protected:
  // The caller owns the returned widget, and with it the browser and its tabs. The layout has run
  // by then; without it the bounds checked below would not be settled.
  std::unique_ptr<views::Widget> OpenPopup(int tabs) {
    auto browser =
        Browser::Create(Browser::CreateParams(BrowserWindowInterface::TYPE_POPUP, &profile_, true));
    for (int i = 0; i < tabs; ++i) {
      browser->tab_strip_model()->AppendWebContents(
          content::WebContents::Create(content::WebContents::CreateParams(&profile_, &host_)),
          true);
    }
    auto widget = BrowserView::CreateBrowserWindow(std::move(browser), gfx::Rect(0, 0, 1000, 600));
    views::test::RunScheduledLayout(widget.get());
    return widget;
  }
  // The casts rely on CreateBrowserWindow making a BrowserView the widget's contents view.
  static views::View* RegionOf(views::Widget* widget) {
    return static_cast<BrowserView*>(widget->GetContentsView())->tab_strip_region_view();
  }

  base::test::TaskEnvironment task_environment_{base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  ScopedTestingLocalState local_state_;
  TestingProfile profile_;
  // Declared after the profile and used by each tab's contents; both are fixture members, so they
  // outlive the windows that the tests hold as locals.
  content::RenderProcessHost host_{nullptr};
};

TEST_F(HorizontalTabStripRegionViewTest, TheFeatureChoosesTheVersion) {
  {
    // The block closes this window before the feature is switched on for the next one.
    auto window = OpenPopup(0);
    EXPECT_EQ(RegionOf(window.get())->GetClassName(), "HorizontalTabStripRegionViewOld");
  }
  // Declared before the window, so the window is destroyed first, while the feature is still on.
  base::test::ScopedFeatureList features(features::kTabStripUnification);
  auto window = OpenPopup(0);
  views::View* region = RegionOf(window.get());
  // Stops the test here on null, as the lines below dereference the region.
  ASSERT_TRUE(region);
  EXPECT_EQ(region->GetClassName(), "HorizontalTabStripRegionViewNew");
  // The region fills the top container.
  BrowserView* browser_view = static_cast<BrowserView*>(window->GetContentsView());
  EXPECT_EQ(region->parent(), browser_view->top_container());
  EXPECT_EQ(region->bounds(), browser_view->top_container()->GetLocalBounds());
  EXPECT_EQ(region->height(), BrowserView::kTopContainerHeight);
}

TEST_F(HorizontalTabStripRegionViewTest, OldRegionGivesTheFreeWidthToTheTabs) {
  auto window = OpenPopup(2);
  auto* region = static_cast<HorizontalTabStripRegionViewOld*>(RegionOf(window.get()));
  // Two children mean that a popup has no tab menu button, which would otherwise come first and
  // shift the indices below.
  ASSERT_EQ(region->children().size(), 2u);
  EXPECT_EQ(region->children()[0], region->tab_strip_container());
  EXPECT_EQ(region->children()[1], region->new_tab_button());
  EXPECT_EQ(region->tab_strip()->parent(), region->tab_strip_container());
  EXPECT_EQ(region->tab_strip()->GetTabCount(), 2);
  // The new-tab button at the trailing end, centred across.
  EXPECT_EQ(region->new_tab_button()->bounds(), gfx::Rect(1000 - 8 - 28, 6, 28, 28));
  // The container starts after the leading margin of 8 and is 952 wide, so it ends at 960; after
  // the spacing of 4 the button runs from 964 to 992, and the trailing margin fills the rest.
  EXPECT_EQ(region->tab_strip_container()->bounds(), gfx::Rect(8, 0, 1000 - 8 - 4 - 28 - 8, 40));
  EXPECT_EQ(region->tab_strip()->bounds(), region->tab_strip_container()->GetLocalBounds());
  EXPECT_EQ(region->new_tab_button()->GetTooltipText(), u"New tab");
  EXPECT_EQ(region->new_tab_button()->GetViewAccessibility().GetCachedName(), u"New tab");
  // The new-tab button under the tabs.
  EXPECT_EQ(region->GetChildrenInZOrder(),
            (views::View::Views{region->new_tab_button(), region->tab_strip_container()}));
}

TEST_F(HorizontalTabStripRegionViewTest, NewRegionPutsTheNewTabButtonAfterTheLastTab) {
  // Must come before OpenPopup, and before the cast to the new region type, which is unchecked and
  // holds only while the feature is on.
  base::test::ScopedFeatureList features(features::kTabStripUnification);
  auto window = OpenPopup(2);
  auto* region = static_cast<HorizontalTabStripRegionViewNew*>(RegionOf(window.get()));
  ASSERT_EQ(region->children().size(), 3u);
  EXPECT_EQ(region->children()[0], region->tab_strip());
  EXPECT_EQ(region->children()[1], region->new_tab_button());
  EXPECT_EQ(region->children()[2], region->reserved_grab_handle_space());
  // The strip is exactly two tabs wide here, where the old region would stretch it; the button
  // then starts one spacing of 4 after the last tab.
  EXPECT_EQ(region->tab_strip()->bounds(), gfx::Rect(8, 0, 2 * TabStrip::kTabWidth, 40));
  EXPECT_EQ(region->new_tab_button()->bounds(),
            gfx::Rect(8 + 2 * TabStrip::kTabWidth + 4, 6, 28, 28));
  // Its right edge at 992 shows that the grab handle takes up the width left after the button, up
  // to the trailing margin.
  EXPECT_EQ(region->reserved_grab_handle_space()->bounds().right(), 1000 - 8);
  // The grab-handle space draws nothing.
  EXPECT_EQ(region->GetChildrenInZOrder(),
            (views::View::Views{region->tab_strip(), region->new_tab_button()}));
}

TEST_F(HorizontalTabStripRegionViewTest, ARegionWithoutABrowserHasAnEmptyStrip) {
  // A null view gives the strip no model, so it counts no tabs, yet the strip and the button are
  // still created.
  HorizontalTabStripRegionViewOld old_region(nullptr);
  EXPECT_EQ(old_region.tab_strip()->GetTabCount(), 0);
  EXPECT_EQ(old_region.new_tab_button()->browser(), nullptr);
  // The count also shows that no tab menu button is added when there is no browser.
  EXPECT_EQ(old_region.children().size(), 2u);
  HorizontalTabStripRegionViewNew new_region(nullptr);
  EXPECT_EQ(new_region.tab_strip()->GetTabCount(), 0);
  EXPECT_EQ(new_region.children().size(), 3u);
}

}  // namespace
