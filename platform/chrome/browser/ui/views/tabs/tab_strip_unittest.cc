/*
 * Lays out a browser window, paints it into a bitmap and judges the tab strip by the pixels that
 * come out, not by the state of its views. The fixture's constructor does the whole set-up, so a
 * test body starts with a finished bitmap. PixelsOfTab reduces one tab to a main colour and a
 * count of other pixels, and Resolve gives the theme colour to compare with. Widget and bitmap
 * belong together: a test that replaces the window must lay it out and paint it again before it
 * measures.
 */
#include "chrome/browser/ui/views/tabs/tab_strip.h"

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/ui_features.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/ui/views/frame/horizontal_tab_strip_region_view_new.h"
#include "chrome/browser/ui/views/frame/horizontal_tab_strip_region_view_old.h"
#include "chrome/test/base/scoped_testing_local_state.h"
#include "chrome/test/base/testing_profile.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/render_process_host.h"
#include "content/public/browser/web_contents.h"
#include "ui/color/color_variant.h"
#include "ui/views/test/views_test_utils.h"
#include "ui/views/widget/widget.h"
#include "ui/views/widget/widget_screenshot.h"
#include "url/gurl.h"

namespace {

constexpr const char* kAddresses[] = {"https://mail.example/", "https://news.example/",
                                      "https://maps.example/"};

// What the painted window shows in one tab's title area, away from its
// separator: the colour most of it has and how many pixels differ from that.
struct TabPixels {
  // The most frequent colour in the measured area; it stays 0 if no pixel was counted.
  SkColor background = 0;
  // Counts every pixel that is not exactly the background colour, so the blended edges of letters
  // count too.
  int ink = 0;
};

// A normal window with three tabs on their own addresses, the middle one
// active, in either version of the tab-strip region; its pixels as painted.
class TabStripPaintTest : public testing::TestWithParam<bool> {
 protected:
  TabStripPaintTest() {
    // The feature must be set before the window is created, and it must agree with GetParam(),
    // because tab_strip() picks its cast by the parameter alone.
    if (GetParam())
      features_.InitAndEnableFeature(features::kTabStripUnification);
    auto browser = Browser::Create(Browser::CreateParams(&profile_, /*user_gesture=*/true));
    for (size_t i = 0; i < std::size(kAddresses); ++i) {
      auto contents =
          content::WebContents::Create(content::WebContents::CreateParams(&profile_, &host_));
      contents->GetController().LoadURLWithParams(
          content::NavigationController::LoadURLParams(GURL(kAddresses[i])));
      // Only index 1 is appended in the foreground, which makes the middle tab the active one that
      // the colour check expects.
      browser->tab_strip_model()->AppendWebContents(std::move(contents), /*foreground=*/i == 1);
    }
    widget_ = BrowserView::CreateBrowserWindow(std::move(browser), gfx::Rect(0, 0, 1000, 600));
    // Bounds read later by PixelsOfTab come from this layout, so it has to run before the paint
    // for the two to match.
    views::test::RunScheduledLayout(widget_.get());
    bitmap_ = views::PaintWidgetToBitmap(widget_.get());
  }

  TabStrip* tab_strip() {
    views::View* region =
        static_cast<BrowserView*>(widget_->GetContentsView())->tab_strip_region_view();
    // A static_cast checks nothing at run time; the parameter is what tells which region class the
    // window holds.
    return GetParam() ? static_cast<HorizontalTabStripRegionViewNew*>(region)->tab_strip()
                      : static_cast<HorizontalTabStripRegionViewOld*>(region)->tab_strip();
  }

  // Finds the tab's inner area in window coordinates and builds a histogram of its colours. A tab
  // of 200 by 34 gives an area of 180 by 22, or 3960 pixels; if 3800 share one colour, that is the
  // background and ink is 160.
  TabPixels PixelsOfTab(int index) {
    gfx::Rect tab = tab_strip()->GetTabBounds(index);
    gfx::Point origin = tab.origin();
    // Tab bounds are relative to the tab strip, while the bitmap is indexed from the root view's
    // corner.
    views::View::ConvertPointToTarget(tab_strip(), widget_->GetRootView(), &origin);
    // Inside the rounded corners and clear of the separator at the right.
    const gfx::Rect area(origin.x() + 10, origin.y() + 6, tab.width() - 20, tab.height() - 12);
    std::map<SkColor, int> counts;
    for (int y = area.y(); y < area.bottom(); ++y) {
      for (int x = area.x(); x < area.right(); ++x)
        ++counts[bitmap_.getColor(x, y)];
    }
    TabPixels pixels;
    int most = 0;
    for (const auto& [color, count] : counts) {
      // The strict comparison keeps the first of two equally frequent colours, which is the lower
      // value because the map is sorted by colour.
      if (count > most) {
        most = count;
        pixels.background = color;
      }
    }
    pixels.ink = area.width() * area.height() - most;
    return pixels;
  }

  // Uses the strip's own colour provider, so expected colours follow the theme the window was
  // painted with.
  SkColor Resolve(ui::ColorId id) {
    return ui::ColorVariant(id).ResolveToSkColor(tab_strip()->GetColorProvider());
  }

  // Declared first and so destroyed last: the feature state outlasts the window and the profile.
  base::test::ScopedFeatureList features_;
  base::test::TaskEnvironment task_environment_{base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  ScopedTestingLocalState local_state_;
  TestingProfile profile_;
  content::RenderProcessHost host_{nullptr};
  // Destroyed before host_ and profile_ above, which the tabs' contents were created with.
  std::unique_ptr<views::Widget> widget_;
  SkBitmap bitmap_;
};

TEST_P(TabStripPaintTest, EveryTabIsPaintedWithItsTitleAndTheActiveOneStandsOut) {
  // Stops here when there is no bitmap to read, since the loop below samples it directly.
  ASSERT_FALSE(bitmap_.drawsNothing());
  ASSERT_EQ(3, tab_strip()->GetTabCount());
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(kAddresses[i]);
    const TabPixels pixels = PixelsOfTab(i);
    // A title leaves text in the tab; an undrawn tab is one flat colour.
    EXPECT_GT(pixels.ink, 40);
    EXPECT_EQ(pixels.background, Resolve(i == 1 ? kColorToolbar : kColorTabStripBackground));
  }
  // Were both colours the same, the background checks above could not tell an active tab from an
  // inactive one.
  EXPECT_NE(Resolve(kColorToolbar), Resolve(kColorTabStripBackground));
}

TEST_P(TabStripPaintTest, ATabWithoutATitleShowsNoText) {
  // The ink above comes from the titles: a tab with nothing loaded has none.
  widget_.reset();
  // Same window as in the fixture, but no address is loaded into the contents, so only the titles
  // differ.
  auto browser = Browser::Create(Browser::CreateParams(&profile_, /*user_gesture=*/true));
  for (int i = 0; i < 3; ++i) {
    browser->tab_strip_model()->AppendWebContents(
        content::WebContents::Create(content::WebContents::CreateParams(&profile_, &host_)),
        /*foreground=*/i == 1);
  }
  widget_ = BrowserView::CreateBrowserWindow(std::move(browser), gfx::Rect(0, 0, 1000, 600));
  views::test::RunScheduledLayout(widget_.get());
  // The fixture's bitmap still shows the loaded tabs and must be replaced before measuring.
  bitmap_ = views::PaintWidgetToBitmap(widget_.get());
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(0, PixelsOfTab(i).ink) << i;
}

INSTANTIATE_TEST_SUITE_P(BothRegions,
                         TabStripPaintTest,
                         testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           // The returned text becomes the last part of the test's name, where
                           // GoogleTest wants unique names without spaces or punctuation.
                           return std::string(info.param ? "NewRegion" : "OldRegion");
                         });

}  // namespace
