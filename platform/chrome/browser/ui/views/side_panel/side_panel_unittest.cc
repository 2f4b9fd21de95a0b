#include "chrome/browser/ui/views/side_panel/side_panel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/browser/ui/side_panel/side_panel_ui.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/ui/views/frame/multi_contents_view.h"
#include "chrome/browser/ui/views/side_panel/side_panel_coordinator.h"
#include "chrome/browser/ui/views/side_panel/side_panel_registry.h"
#include "chrome/test/base/scoped_testing_local_state.h"
#include "chrome/test/base/testing_profile.h"
#include "ui/color/color_id.h"
#include "ui/color/color_variant.h"
#include "ui/views/controls/button/button.h"
#include "ui/views/test/button_test_api.h"
#include "ui/views/test/views_test_utils.h"
#include "ui/views/view_observer.h"
#include "ui/views/widget/widget.h"
#include "ui/views/widget/widget_screenshot.h"

namespace {

constexpr char kExtensionA[] = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";

// The pixels of |rect| (root coordinates) in |bitmap| that are not |color|.
int PixelsOtherThan(const SkBitmap& bitmap, const gfx::Rect& rect, SkColor color) {
  int count = 0;
  for (int y = rect.y(); y < rect.bottom(); ++y) {
    for (int x = rect.x(); x < rect.right(); ++x) {
      if (bitmap.getColor(x, y) != color)
        ++count;
    }
  }
  return count;
}

// Hears the panel hide and notes what the side-panel UI says at that moment.
class HideRecorder : public views::ViewObserver {
 public:
  explicit HideRecorder(SidePanelUI* ui) : ui_(ui) {}
  void OnViewVisibilityChanged(views::View* observed_view, views::View* starting_view) override {
    if (observed_view->GetVisible())
      return;
    ++hides;
    entry_while_hiding = ui_->GetCurrentEntryId();
    showing_while_hiding = ui_->IsSidePanelShowing();
  }
  int hides = 0;
  std::optional<SidePanelEntry::Id> entry_while_hiding;
  bool showing_while_hiding = true;

 private:
  SidePanelUI* const ui_;
};

// A normal window with a window-level entry of an extension, titled and of
// the width asked for.
class SidePanelTest : public testing::Test {
 protected:
  void OpenWindow(int width, const std::u16string& title, int entry_width) {
    widget_ = BrowserView::CreateBrowserWindow(
        Browser::Create(Browser::CreateParams(&profile_, /*user_gesture=*/true)),
        gfx::Rect(0, 0, width, 600));
    auto entry = std::make_unique<SidePanelEntry>(
        SidePanelEntry::Key(SidePanelEntry::Id::kExtension, kExtensionA), entry_width);
    entry->set_name(title);
    ASSERT_TRUE(ui()->GetWindowRegistry()->Register(std::move(entry)));
  }
  void ShowEntry() {
    std::optional<SidePanelUI::UniqueKey> key =
        ui()->GetUniqueKeyForKey(SidePanelEntry::Key(SidePanelEntry::Id::kExtension, kExtensionA));
    ASSERT_TRUE(key);
    ui()->Show(*key);
  }
  void LayOutAndPaint() {
    views::test::RunScheduledLayout(widget_.get());
    bitmap_ = views::PaintWidgetToBitmap(widget_.get());
    ASSERT_FALSE(bitmap_.drawsNothing());
  }

  BrowserView* browser_view() { return static_cast<BrowserView*>(widget_->GetContentsView()); }
  SidePanel* panel() { return browser_view()->contents_height_side_panel(); }
  SidePanelUI* ui() { return SidePanelUI::From(browser_view()->browser()); }
  gfx::Rect InRoot(views::View* view) {
    gfx::Point origin;
    views::View::ConvertPointToTarget(view, widget_->GetRootView(), &origin);
    return gfx::Rect(origin, view->size());
  }
  SkColor Resolve(ui::ColorId id) {
    return ui::ColorVariant(id).ResolveToSkColor(browser_view()->GetColorProvider());
  }

  base::test::TaskEnvironment task_environment_;
  ScopedTestingLocalState local_state_;
  TestingProfile profile_;
  std::unique_ptr<views::Widget> widget_;
  SkBitmap bitmap_;
};

TEST_F(SidePanelTest, AShownEntryStandsBesideTheContentsUnderAHeaderWithItsTitle) {
  struct Case {
    int window_width;
    const char16_t* title;
    int entry_width;
    int panel_width;
  } cases[] = {
      {900, u"Mail", 400, 400},
      {900, u"Calendar", 320, 320},
      {350, u"Mail", 400, 350},  // no wider than the window
      {900, u"", 400, 400},      // an untitled entry leaves the header blank
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window_width << " " << c.entry_width);
    OpenWindow(c.window_width, c.title, c.entry_width);
    ShowEntry();
    LayOutAndPaint();

    ASSERT_TRUE(panel()->IsDrawn());
    EXPECT_EQ(panel()->GetTitle(), c.title);
    // The panel takes the right edge of the row below the top container and
    // the contents keep the rest, the two meeting without overlap.
    const gfx::Rect panel_bounds = InRoot(panel());
    const gfx::Rect contents_bounds = InRoot(browser_view()->multi_contents_view());
    EXPECT_EQ(panel_bounds,
              gfx::Rect(c.window_width - c.panel_width, BrowserView::kTopContainerHeight,
                        c.panel_width, 600 - BrowserView::kTopContainerHeight));
    EXPECT_EQ(contents_bounds.x(), 0);
    EXPECT_EQ(contents_bounds.right(), panel_bounds.x());
    EXPECT_EQ(contents_bounds.y(), panel_bounds.y());
    EXPECT_EQ(contents_bounds.height(), panel_bounds.height());

    // The close button is in the header, at its right end.
    views::Button* close = panel()->close_button();
    ASSERT_TRUE(close->IsDrawn());
    const gfx::Rect close_bounds = InRoot(close);
    EXPECT_EQ(close_bounds.y(), panel_bounds.y());
    EXPECT_EQ(close_bounds.right(), panel_bounds.right());
    EXPECT_EQ(close_bounds.height(), SidePanel::kHeaderHeight);
    EXPECT_GT(close_bounds.width(), 0);

    // Painted: the header's title on the panel's colour left of the button,
    // and below the header the panel is one flat colour.
    const SkColor panel_color = Resolve(kColorSidePanelBackground);
    EXPECT_NE(panel_color, Resolve(ui::kColorPrimaryBackground));
    const gfx::Rect title_area(panel_bounds.x(), panel_bounds.y(),
                               close_bounds.x() - panel_bounds.x(), SidePanel::kHeaderHeight);
    const int title_ink = PixelsOtherThan(bitmap_, title_area, panel_color);
    if (c.title[0])
      EXPECT_GT(title_ink, 20);
    else
      EXPECT_EQ(title_ink, 0);
    gfx::Rect body = panel_bounds;
    body.Inset(gfx::Insets::TLBR(SidePanel::kHeaderHeight, 0, 0, 0));
    EXPECT_EQ(PixelsOtherThan(bitmap_, body, panel_color), 0);
    widget_.reset();
  }
}

TEST_F(SidePanelTest, TheCloseButtonClosesThePanelAndNothingOfItIsPaintedAfter) {
  OpenWindow(900, u"Mail", 400);
  ShowEntry();
  LayOutAndPaint();
  const gfx::Rect panel_bounds = InRoot(panel());
  const SkColor panel_color = Resolve(kColorSidePanelBackground);
  const SkColor page_color = Resolve(ui::kColorPrimaryBackground);
  ASSERT_EQ(panel_bounds.width(), 400);
  // While open, the panel's place is the panel's, not the page's.
  ASSERT_GT(PixelsOtherThan(bitmap_, panel_bounds, page_color),
            panel_bounds.width() * panel_bounds.height() / 2);

  HideRecorder recorder(ui());
  panel()->AddObserver(&recorder);
  views::test::ButtonTestApi(panel()->close_button()).NotifyClick();
  panel()->RemoveObserver(&recorder);

  EXPECT_FALSE(ui()->IsSidePanelShowing());
  EXPECT_FALSE(ui()->GetCurrentEntryId());
  EXPECT_FALSE(panel()->GetVisible());
  EXPECT_EQ(browser_view()->side_panel_coordinator()->last_hide_reason(),
            SidePanelEntryHideReason::kSidePanelClosed);
  // Whoever hears the panel hide finds it already showing nothing.
  EXPECT_EQ(recorder.hides, 1);
  EXPECT_FALSE(recorder.entry_while_hiding);
  EXPECT_FALSE(recorder.showing_while_hiding);

  LayOutAndPaint();
  // The contents take the whole row back, and where the panel stood the
  // page's blank background shows: no header, no title, no button.
  EXPECT_EQ(InRoot(browser_view()->multi_contents_view()).right(), 900);
  EXPECT_EQ(PixelsOtherThan(bitmap_, panel_bounds, page_color), 0);
  int panel_pixels = 0;
  for (int y = BrowserView::kTopContainerHeight; y < bitmap_.height(); ++y) {
    for (int x = 0; x < bitmap_.width(); ++x)
      panel_pixels += bitmap_.getColor(x, y) == panel_color;
  }
  EXPECT_EQ(panel_pixels, 0);

  // A second press on a closed panel's button tells nobody.
  panel()->AddObserver(&recorder);
  views::test::ButtonTestApi(panel()->close_button()).NotifyClick();
  panel()->RemoveObserver(&recorder);
  EXPECT_EQ(recorder.hides, 1);

  // Closing is not for good: the entry shows again, titled.
  ShowEntry();
  LayOutAndPaint();
  EXPECT_TRUE(panel()->IsDrawn());
  EXPECT_EQ(panel()->GetTitle(), u"Mail");
  EXPECT_EQ(InRoot(panel()), panel_bounds);
}

}  // namespace
