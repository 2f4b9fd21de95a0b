/*
 * Drives split view through the tab strip model and checks the result both in view bounds and in
 * painted pixels. Each test adds tabs, activates one, splits it with another and then changes the
 * active tab or closes a half. LayOutAndPaint must run after each such change, because the pixel
 * checks read the bitmap it last stored. The area of the single pane, measured before the split,
 * is the yardstick for the layouts that follow.
 */
#include "chrome/browser/ui/views/frame/multi_contents_view.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/strings/utf_string_conversions.h"
#include "base/test/task_environment.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/split_tab_data.h"
#include "chrome/browser/ui/tabs/split_tab_visual_data.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/ui/views/frame/contents_container_view.h"
#include "chrome/test/base/scoped_testing_local_state.h"
#include "chrome/test/base/testing_profile.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/render_process_host.h"
#include "content/public/browser/web_contents.h"
#include "ui/color/color_id.h"
#include "ui/color/color_variant.h"
#include "ui/views/test/views_test_utils.h"
#include "ui/views/widget/widget.h"
#include "ui/views/widget/widget_screenshot.h"
#include "url/gurl.h"

namespace {

// The colour of the strip naming a split half's tab.
constexpr SkColor kStripColor = 0xFFE8EAED;

// A tab as the user sees it: where it went, and the title its page set.
struct TabSpec {
  const char* url;        // null: nothing loaded yet
  const char16_t* title;  // null: the page set none
};

class MultiContentsViewTest : public testing::Test {
 protected:
  void SetUp() override {
    // One window serves a whole test; the cases inside a test reuse it and start by closing its
    // tabs.
    widget_ = BrowserView::CreateBrowserWindow(
        Browser::Create(Browser::CreateParams(&profile_, /*user_gesture=*/true)),
        gfx::Rect(0, 0, 1000, 600));
  }

  void AddTab(const TabSpec& spec) {
    auto contents =
        content::WebContents::Create(content::WebContents::CreateParams(&profile_, &host_));
    // A title can only be set on a committed entry, so it is applied after the load, and a spec
    // without a URL has its title ignored.
    if (spec.url) {
      contents->GetController().LoadURLWithParams(
          content::NavigationController::LoadURLParams(GURL(spec.url)));
      if (spec.title)
        contents->GetController().GetLastCommittedEntry()->SetTitle(spec.title);
    }
    // Added in the background, so that the tests choose the active tab themselves with
    // ActivateTabAt.
    model()->AppendWebContents(std::move(contents), /*foreground=*/false);
  }

  void LayOutAndPaint() {
    // The layout has to run first, or the bitmap would show the panes at their former bounds.
    views::test::RunScheduledLayout(widget_.get());
    bitmap_ = views::PaintWidgetToBitmap(widget_.get());
    ASSERT_FALSE(bitmap_.drawsNothing());
  }

  BrowserView* browser_view() { return static_cast<BrowserView*>(widget_->GetContentsView()); }
  TabStripModel* model() { return browser_view()->browser()->tab_strip_model(); }
  MultiContentsView* contents_view() { return browser_view()->multi_contents_view(); }
  ContentsContainerView* half(size_t i) { return contents_view()->contents_container_views()[i]; }
  // A view's bounds are relative to its parent, so the origin is converted to the root view, whose
  // coordinates CountColor uses as bitmap pixels.
  gfx::Rect InRoot(views::View* view) {
    gfx::Point origin;
    views::View::ConvertPointToTarget(view, widget_->GetRootView(), &origin);
    return gfx::Rect(origin, view->size());
  }
  // Counts exact matches only, so pixels where text blends into the background do not count. The
  // right and bottom edges are excluded, and an empty rect gives 0.
  int CountColor(const gfx::Rect& rect, SkColor color) {
    int count = 0;
    for (int y = rect.y(); y < rect.bottom(); ++y) {
      for (int x = rect.x(); x < rect.right(); ++x)
        count += bitmap_.getColor(x, y) == color;
    }
    return count;
  }
  // Resolves the same colour id the panes use as background, through the window's own colour
  // provider, so no fixed page colour is assumed here.
  SkColor PageColor() {
    return ui::ColorVariant(ui::kColorPrimaryBackground)
        .ResolveToSkColor(browser_view()->GetColorProvider());
  }

  // One contents fills |area|, blank, with no strip naming it.
  void ExpectOneContents(const gfx::Rect& area) {
    EXPECT_FALSE(contents_view()->IsInSplitView());
    EXPECT_TRUE(half(0)->IsDrawn());
    EXPECT_FALSE(half(1)->IsDrawn());
    EXPECT_EQ(InRoot(half(0)), area);
    // The count must equal the full area, so a single pixel of strip, text or handle inside it
    // fails the check.
    EXPECT_EQ(CountColor(area, PageColor()), area.width() * area.height());
  }

  // The strip at the top of a half: across its width, the strip's colour
  // with the tab's name written on it.
  void ExpectStripNaming(size_t i, const std::u16string& name) {
    SCOPED_TRACE(testing::Message() << "half " << i);
    EXPECT_EQ(half(i)->GetTabTitle(), name);
    const gfx::Rect bounds = InRoot(half(i));
    const gfx::Rect strip(bounds.x(), bounds.y(), bounds.width(),
                          ContentsContainerView::kTitleStripHeight);
    // Anything in the strip that is not exactly its background colour counts as ink. A strip 400
    // wide has 400 * 24 = 9600 pixels: more than 4800 must be plain, and more than 20 must be ink,
    // which tells a written name from an empty band.
    const int strip_pixels = CountColor(strip, kStripColor);
    const int ink = strip.width() * strip.height() - strip_pixels;
    EXPECT_GT(strip_pixels, strip.width() * strip.height() / 2);
    EXPECT_GT(ink, 20);
    gfx::Rect below = bounds;
    below.Inset(gfx::Insets::TLBR(ContentsContainerView::kTitleStripHeight, 0, 0, 0));
    // Below the strip the half must be blank page down to its bottom edge.
    EXPECT_EQ(CountColor(below, PageColor()), below.width() * below.height());
  }

  base::test::TaskEnvironment task_environment_;
  ScopedTestingLocalState local_state_;
  TestingProfile profile_;
  content::RenderProcessHost host_{nullptr};
  // Declared after the profile and the host, so the window and its tabs are destroyed before the
  // objects they were created with.
  std::unique_ptr<views::Widget> widget_;
  SkBitmap bitmap_;
};

// The cases vary the ratio and which halves have loaded a page; a half with nothing loaded is
// named "New Tab".
TEST_F(MultiContentsViewTest, ASplitShowsBothHalvesSideBySideEachNamingItsTab) {
  struct Case {
    double ratio;
    TabSpec left;
    TabSpec right;
    const char16_t* left_name;
    const char16_t* right_name;
  } cases[] = {
      {0.5, {"https://mail.test/", u"Mail"}, {"https://news.test/", u"News"}, u"Mail", u"News"},
      {0.3, {"https://mail.test/", u"Mail"}, {nullptr, nullptr}, u"Mail", u"New Tab"},
      {0.7, {nullptr, nullptr}, {"https://news.test/", u"News"}, u"New Tab", u"News"},
      {0.5, {nullptr, nullptr}, {nullptr, nullptr}, u"New Tab", u"New Tab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ratio << " " << base::UTF16ToUTF8(c.left_name) << " "
                                    << base::UTF16ToUTF8(c.right_name));
    // Drops the previous case's tabs and their split, so that the indexes below start from 0
    // again.
    model()->CloseAllTabs();
    // A tab outside the split, then the split's two: the right one is
    // chosen from the far end and joins the active tab on its right.
    AddTab({"https://elsewhere.test/", u"Elsewhere"});
    AddTab(c.left);
    AddTab({"https://between.test/", u"Between"});
    AddTab(c.right);
    model()->ActivateTabAt(1);
    LayOutAndPaint();
    // Taken while one pane fills the contents area; the halves must later cover exactly this rect.
    const gfx::Rect area = InRoot(half(0));
    ExpectOneContents(area);

    // Tab 3 moves next to active tab 1, so the order becomes Elsewhere, left, right, Between. That
    // is why index 2 below is the right half and index 3 is the tab outside the split.
    model()->AddToNewSplit(
        {3}, split_tabs::SplitTabVisualData(split_tabs::SplitTabLayout::kVertical, c.ratio),
        split_tabs::SplitTabCreatedSource::kToolbarButton);
    LayOutAndPaint();
    // Asserted rather than expected, since the geometry below means nothing without two drawn
    // halves.
    ASSERT_TRUE(contents_view()->IsInSplitView());
    ASSERT_TRUE(half(0)->IsDrawn());
    ASSERT_TRUE(half(1)->IsDrawn());
    // The layout cuts the left width down to whole pixels, so the ratio check below allows a
    // difference of one: 0.3 of 992 is 297.6 and gives 297.
    const gfx::Rect left = InRoot(half(0));
    const gfx::Rect right = InRoot(half(1));
    // Side by side over the whole contents area, the handle between them.
    EXPECT_EQ(left.x(), area.x());
    EXPECT_EQ(right.right(), area.right());
    EXPECT_EQ(right.x() - left.right(), MultiContentsView::kSplitHandleWidth);
    EXPECT_EQ(left.y(), area.y());
    EXPECT_EQ(right.y(), area.y());
    EXPECT_EQ(left.height(), area.height());
    EXPECT_EQ(right.height(), area.height());
    // The left half's share is the split's ratio, to the pixel.
    EXPECT_LE(std::abs(left.width() - c.ratio * (left.width() + right.width())), 1.0);
    ExpectStripNaming(0, c.left_name);
    ExpectStripNaming(1, c.right_name);

    // Activating the other half keeps the split as it stands.
    model()->ActivateTabAt(2);
    LayOutAndPaint();
    EXPECT_TRUE(contents_view()->IsInSplitView());
    // The left tab must stay on the left although the right one is now active; panes follow the
    // order in the split, not the activation.
    EXPECT_EQ(InRoot(half(0)), left);
    ExpectStripNaming(0, c.left_name);
    ExpectStripNaming(1, c.right_name);

    // A tab outside the split shows alone, with no strip.
    model()->ActivateTabAt(3);
    LayOutAndPaint();
    // The split still exists in the model, but the window must go back to one pane over the full
    // area.
    ExpectOneContents(area);
    EXPECT_EQ(CountColor(area, kStripColor), 0);
  }
}

// After either half is closed, the tab that remains must fill the first pane without a strip.
TEST_F(MultiContentsViewTest, ClosingAHalfLeavesOneContents) {
  // Index 1 is the active left half and index 2 the inactive right one, so both the active and the
  // other half get closed.
  for (int closed : {1, 2}) {
    SCOPED_TRACE(closed);
    model()->CloseAllTabs();
    AddTab({"https://elsewhere.test/", u"Elsewhere"});
    AddTab({"https://mail.test/", u"Mail"});
    AddTab({"https://news.test/", u"News"});
    model()->ActivateTabAt(1);
    LayOutAndPaint();
    const gfx::Rect area = InRoot(half(0));
    // The two tabs are already neighbours, so the indexes do not change. The visual data is left
    // at its defaults because no ratio is checked here.
    model()->AddToNewSplit({2}, split_tabs::SplitTabVisualData(),
                           split_tabs::SplitTabCreatedSource::kTabContextMenu);
    LayOutAndPaint();
    ASSERT_TRUE(contents_view()->IsInSplitView());

    model()->CloseWebContentsAt(closed, CLOSE_USER_GESTURE);
    LayOutAndPaint();
    ExpectOneContents(area);
    EXPECT_EQ(CountColor(area, kStripColor), 0);
    // The title must be cleared as well, since an empty title is what hides the strip.
    EXPECT_EQ(half(0)->GetTabTitle(), u"");
  }
}

}  // namespace
