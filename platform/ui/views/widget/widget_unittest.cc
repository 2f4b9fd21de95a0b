/*
 * Checks single activation, the link between a window and its popups, deletion after close, posted
 * layout and the composed screenshot. The fixture's task environment supplies the current task
 * runner that deferred deletion and posted layout need. Tests run those tasks explicitly with
 * RunUntilIdle, so they can compare the state before and after. The tests own their widgets,
 * except in the deletion test, where the posted task frees the widget.
 */
#include "ui/views/widget/widget.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/test/task_environment.h"
#include "ui/gfx/codec/png_codec.h"
#include "ui/views/background.h"
#include "ui/views/controls/button/label_button.h"
#include "ui/views/controls/separator.h"
#include "ui/views/widget/widget_screenshot.h"

namespace views {
namespace {

// The params constructor calls Init, so the window comes back initialised but neither shown nor
// active.
std::unique_ptr<Widget> MakeWindow(const gfx::Rect& bounds) {
  Widget::InitParams params(Widget::InitParams::CLIENT_OWNS_WIDGET,
                            Widget::InitParams::TYPE_WINDOW);
  params.bounds = bounds;
  return std::make_unique<Widget>(std::move(params));
}

class WidgetTest : public testing::Test {
 protected:
  // As a fixture member it outlives the widgets, which are locals of the test bodies.
  base::test::TaskEnvironment task_environment_;
};

TEST_F(WidgetTest, OneActivatableWidgetIsActiveAtATime) {
  auto first = MakeWindow(gfx::Rect(0, 0, 100, 100));
  auto second = MakeWindow(gfx::Rect(0, 0, 100, 100));
  first->Show();
  EXPECT_TRUE(first->IsActive());
  // Show activates a window that can be activated, and that clears the flag on the first one.
  second->Show();
  EXPECT_TRUE(second->IsActive());
  EXPECT_FALSE(first->IsActive());
  first->Activate();
  EXPECT_TRUE(first->IsActive());
  EXPECT_FALSE(second->IsActive());

  // A popup that is never activated leaves its window active.
  Widget::InitParams params(Widget::InitParams::CLIENT_OWNS_WIDGET,
                            Widget::InitParams::TYPE_POPUP);
  params.activatable = Widget::InitParams::Activatable::kNo;
  params.parent = first->GetNativeView();
  // Declared after the window, so it is destroyed first and unlinks itself from a parent that
  // still exists.
  Widget popup(std::move(params));
  popup.Show();
  EXPECT_TRUE(popup.IsVisible());
  EXPECT_FALSE(popup.IsActive());
  EXPECT_TRUE(first->IsActive());
  EXPECT_EQ(first.get(), popup.parent());
  EXPECT_EQ(first.get(), Widget::GetWidgetForNativeView(first->GetNativeView()));
}

TEST_F(WidgetTest, PopupOutlivingItsWindowIsClosed) {
  auto window = MakeWindow(gfx::Rect(0, 0, 100, 100));
  Widget::InitParams params(Widget::InitParams::CLIENT_OWNS_WIDGET,
                            Widget::InitParams::TYPE_POPUP);
  params.parent = window->GetNativeView();
  auto popup = std::make_unique<Widget>(std::move(params));
  popup->Show();
  // The window goes first on purpose: its destructor hides and closes the popup and clears its
  // parent, so the popup's own destructor has nothing to unlink from.
  window.reset();
  EXPECT_EQ(nullptr, popup->parent());
  EXPECT_TRUE(popup->IsClosed());
  EXPECT_FALSE(popup->IsVisible());
}

TEST_F(WidgetTest, NativeOwnedWidgetIsDeletedSoonAfterClose) {
  Widget* widget = new Widget(Widget::InitParams(Widget::InitParams::NATIVE_WIDGET_OWNS_WIDGET));
  widget->SetContentsView(std::make_unique<View>());
  widget->Close();
  // The widget can still be read here, because the posted deletion has not run yet.
  EXPECT_TRUE(widget->IsClosed());
  task_environment_.RunUntilIdle();  // ASan reports a leak if it was not deleted.
}

TEST_F(WidgetTest, InvalidatedLayoutRunsOnAPostedTask) {
  auto window = MakeWindow(gfx::Rect(0, 0, 100, 100));
  View* contents = window->SetContentsView(std::make_unique<View>());
  // SetContentsView lays out at once, so the bounds are right before any task runs.
  EXPECT_EQ(gfx::Rect(0, 0, 100, 100), contents->bounds());
  contents->InvalidateLayout();
  // Invalidating the contents must mark the root too, since the root's flag decides whether the
  // posted task lays out.
  EXPECT_TRUE(window->GetRootView()->needs_layout());
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(window->GetRootView()->needs_layout());
}

TEST_F(WidgetTest, ScreenshotPaintsBackgroundsSeparatorsAndPopups) {
  // The origin is not (0, 0), so that screen and window coordinates differ and a mix-up would move
  // the popup.
  auto window = MakeWindow(gfx::Rect(10, 10, 120, 80));
  View* contents = window->SetContentsView(std::make_unique<View>());
  contents->SetBackground(CreateSolidBackground(SK_ColorWHITE));
  View* circle = contents->AddChildView(std::make_unique<View>());
  circle->SetBounds(4, 4, 28, 28);
  // A radius of 14 is half the 28-pixel side, so the shape is a circle centred on (4 + 14, 4 + 14)
  // = (18, 18).
  circle->SetBackground(CreateRoundedRectBackground(SkColorSetRGB(0xE2, 0x55, 0x1B), 14));
  Separator* separator = contents->AddChildView(std::make_unique<Separator>());
  // One pixel high: it covers row 50 from x = 40 to 63, and row 51 must stay background.
  separator->SetBounds(40, 50, 24, 1);
  auto* label = contents->AddChildView(std::make_unique<LabelButton>(
      Button::PressedCallback(), u"W"));
  label->SetBounds(70, 4, 40, 30);
  label->SetEnabledTextColors(SK_ColorBLACK);
  contents->AddChildView(std::make_unique<View>())->SetVisible(false);

  Widget::InitParams params(Widget::InitParams::CLIENT_OWNS_WIDGET,
                            Widget::InitParams::TYPE_POPUP);
  params.parent = window->GetNativeView();
  params.bounds = gfx::Rect(90, 70, 20, 10);  // screen coordinates
  Widget popup(std::move(params));
  popup.SetContentsView(std::make_unique<View>())
      ->SetBackground(CreateSolidBackground(SK_ColorBLUE));
  popup.Show();

  const SkBitmap bitmap = PaintWidgetToBitmap(window.get());
  ASSERT_EQ(120, bitmap.width());
  ASSERT_EQ(80, bitmap.height());
  // No child view or popup covers this point, so it shows the plain contents background.
  EXPECT_EQ(SK_ColorWHITE, bitmap.getColor(2, 60));
  // Centre of the circle is orange, its bounding box corner is not.
  EXPECT_EQ(SkColorSetRGB(0xE2, 0x55, 0x1B), bitmap.getColor(18, 18));
  // This point lies about 18 pixels from the circle's centre, outside the radius of 14.
  EXPECT_EQ(SK_ColorWHITE, bitmap.getColor(5, 5));
  // The separator's one-pixel line in the theme's separator colour.
  EXPECT_NE(SK_ColorWHITE, bitmap.getColor(50, 50));
  EXPECT_EQ(SK_ColorWHITE, bitmap.getColor(50, 51));
  // The letter leaves dark pixels in its box.
  bool has_ink = false;
  // Scans the label's whole box, x 70 to 109 and y 4 to 33, as the exact place of the glyph
  // depends on the font. The threshold of 100 lets antialiased pixels count as ink.
  for (int y = 4; y < 34; ++y) {
    for (int x = 70; x < 110; ++x)
      has_ink |= SkColorGetR(bitmap.getColor(x, y)) < 100;
  }
  EXPECT_TRUE(has_ink);
  // The popup at screen (90, 70) lands at (80, 60) in the window.
  EXPECT_EQ(SK_ColorBLUE, bitmap.getColor(85, 65));

  base::ScopedTempDir temp;
  ASSERT_TRUE(temp.CreateUniqueTempDir());
  const base::FilePath path = temp.GetPath().Append("shot.png");
  ASSERT_TRUE(WriteWidgetScreenshot(window.get(), path));
  std::string png;
  ASSERT_TRUE(base::ReadFileToString(path, &png));
  SkBitmap decoded;
  ASSERT_TRUE(gfx::PNGCodec::Decode(reinterpret_cast<const unsigned char*>(png.data()),
                                    png.size(), &decoded));
  // PNG is lossless, so an opaque pixel must come back exactly as painted.
  EXPECT_EQ(bitmap.getColor(18, 18), decoded.getColor(18, 18));
}

}  // namespace
}  // namespace views
