/*
 * Checks the tab strip's control button and the tab strip itself: what the button stores, how
 * presses reach its callback, how both are measured, and which pixels the icon paints. Most cases
 * build the views directly without a widget and ask them for sizes or bounds. Only the paint test
 * needs a widget, which supplies the colours and the bitmap.
 */
#include "chrome/browser/ui/views/tabs/tab_strip_control_button.h"

#include <memory>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/tabs/tab_strip.h"
#include "components/vector_icons/vector_icons.h"
#include "content/public/browser/render_process_host.h"
#include "content/public/browser/web_contents.h"
#include "third_party/skia/include/core/SkBitmap.h"
#include "ui/color/color_provider.h"
#include "ui/gfx/canvas.h"
#include "ui/views/test/button_test_api.h"
#include "ui/views/widget/widget.h"
#include "ui/views/widget/widget_screenshot.h"

namespace {

TEST(TabStripControlButtonTest, KeepsWhatItWasBuiltWith) {
  auto browser = Browser::Create(Browser::CreateParams(nullptr, true));
  // The callback holds a pointer to this counter and the button a pointer to the browser, so both
  // are declared before the button and outlive it.
  int presses = 0;
  TabStripControlButton button(browser.get(), base::BindRepeating([](int* n) { ++*n; }, &presses),
                               vector_icons::kGridViewIcon, u"Tabs",
                               TabStripControlButton::Edge::kLeft,
                               TabStripControlButton::Edge::kRight);
  EXPECT_EQ(button.browser(), browser.get());
  // Comparing addresses shows that the button refers to the caller's icon instead of copying it,
  // so an icon must outlive its button.
  EXPECT_EQ(&button.GetIcon(), &vector_icons::kGridViewIcon);
  EXPECT_EQ(button.GetText(), u"Tabs");
  EXPECT_EQ(button.fixed_flat_edge(), TabStripControlButton::Edge::kLeft);
  EXPECT_EQ(button.animated_flat_edge(), TabStripControlButton::Edge::kRight);
  EXPECT_EQ(button.GetClassName(), "TabStripControlButton");
  EXPECT_EQ(TabStripControlButton::MetaData()->parent_class_meta_data(),
            views::LabelButton::MetaData());
  views::test::ButtonTestApi(&button).NotifyClick();
  views::test::ButtonTestApi(&button).NotifyClick();
  EXPECT_EQ(presses, 2);
  // Disabling the button must stop presses from reaching the callback, so the count stays at 2.
  button.SetEnabled(false);
  views::test::ButtonTestApi(&button).NotifyClick();
  EXPECT_EQ(presses, 2);
}

TEST(TabStripControlButtonTest, IconButtonsAreSquareAndTextWidensThem) {
  TabStripControlButton icon_only(nullptr, views::Button::PressedCallback(),
                                  vector_icons::kAddWeight500CustomIcon);
  // 16 for the icon plus 6 of padding on each side gives 28 both ways.
  EXPECT_EQ(icon_only.GetPreferredSize(),
            gfx::Size(TabStripControlButton::kButtonSize, TabStripControlButton::kButtonSize));
  EXPECT_EQ(icon_only.fixed_flat_edge(), TabStripControlButton::Edge::kNone);
  TabStripControlButton with_text(nullptr, views::Button::PressedCallback(),
                                  vector_icons::kAddWeight500CustomIcon, u"New tab");
  EXPECT_EQ(with_text.GetPreferredSize().height(), TabStripControlButton::kButtonSize);
  // The width is 16 + 6 + text + 12, or 34 plus the text. That exceeds 28 plus the text by the gap
  // between icon and text, so dropping the gap would fail this check.
  EXPECT_GT(with_text.GetPreferredSize().width(),
            TabStripControlButton::kButtonSize +
                gfx::Canvas::GetStringWidth(u"New tab", gfx::Canvas::kDefaultFontSize));
}

TEST(TabStripControlButtonTest, PaintsItsIconInTheToolbarIconColour) {
  views::Widget widget{views::Widget::InitParams(views::Widget::InitParams::CLIENT_OWNS_WIDGET)};
  // The widget is exactly one button in size, so the icon covers pixels 6 to 21 in each direction.
  widget.SetBounds(gfx::Rect(0, 0, 28, 28));
  widget.SetContentsView(std::make_unique<TabStripControlButton>(
      nullptr, views::Button::PressedCallback(), vector_icons::kGridViewIcon));
  widget.Show();
  const SkBitmap bitmap = views::PaintWidgetToBitmap(&widget);
  // Taken from the widget's own provider, so the comparison follows whatever colours the button
  // was painted with.
  const SkColor icon = widget.GetColorProvider()->GetColor(kColorToolbarButtonIcon);
  int icon_pixels = 0;
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x)
      icon_pixels += bitmap.getColor(x, y) == icon;
  }
  // The grid's four 4-pixel squares, inside the 6-pixel padding.
  EXPECT_EQ(icon_pixels, 64);
  // Pixel (2, 2) lies in the padding, which shows that the icon colour does not simply fill the
  // whole button.
  EXPECT_NE(bitmap.getColor(2, 2), icon);
}

TEST(TabStripTest, ShowsOneTabPerTabOfTheModel) {
  // Declared before the browser so that it is destroyed after it, as the contents added below are
  // created with a pointer to this host.
  content::RenderProcessHost host(nullptr);
  auto browser = Browser::Create(Browser::CreateParams(nullptr, true));
  TabStrip strip(browser->tab_strip_model());
  EXPECT_EQ(strip.GetTabCount(), 0);
  EXPECT_EQ(strip.GetPreferredSize().width(), 0);
  for (int i = 0; i < 3; ++i) {
    browser->tab_strip_model()->AppendWebContents(
        content::WebContents::Create(content::WebContents::CreateParams(nullptr, &host)), true);
  }
  // The strip was built while the model was empty, and nothing tells it about the new tabs: it
  // sees them because it asks the model again.
  EXPECT_EQ(strip.GetTabCount(), 3);
  EXPECT_EQ(strip.GetPreferredSize(), gfx::Size(3 * TabStrip::kTabWidth, TabStrip::kTabHeight));
  // A narrow strip shares its width, down to the minimum.
  strip.SetBounds(0, 0, 300, 40);
  // 300 / 3 = 100 per tab, so tab 2 starts at 200. The strip is 6 pixels taller than a tab, and
  // that space stays above it.
  EXPECT_EQ(strip.GetTabBounds(2), gfx::Rect(200, 6, 100, TabStrip::kTabHeight));
  strip.SetBounds(0, 0, 90, 40);
  // 90 / 3 = 30 is below the minimum, so the tab keeps 56 pixels.
  EXPECT_EQ(strip.GetTabBounds(1).width(), TabStrip::kMinTabWidth);
  // A strip without a model must report no tabs instead of dereferencing null.
  TabStrip no_model(nullptr);
  EXPECT_EQ(no_model.GetTabCount(), 0);
}

}  // namespace
