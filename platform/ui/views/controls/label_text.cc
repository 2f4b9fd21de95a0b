/*
 * Measures and draws a line of text at the canvas's default font size, so a caller that sizes
 * itself with the first function has room for what the second draws.
 */
#include "ui/views/controls/label_text.h"

#include "ui/gfx/canvas.h"

namespace views {

gfx::Size GetLabelTextSize(const std::u16string& text, const gfx::Insets& insets) {
  gfx::Size size(gfx::Canvas::GetStringWidth(text, gfx::Canvas::kDefaultFontSize),
                 gfx::Canvas::GetFontHeight(gfx::Canvas::kDefaultFontSize));
  size.Enlarge(insets.width(), insets.height());
  return size;
}

void DrawLabelText(gfx::Canvas* canvas,
                   const std::u16string& text,
                   SkColor color,
                   const gfx::Rect& bounds,
                   gfx::HorizontalAlignment alignment) {
  // An alignment other than centre or right is drawn from the left.
  int flags = gfx::Canvas::TEXT_ALIGN_LEFT;
  if (alignment == gfx::ALIGN_CENTER)
    flags = gfx::Canvas::TEXT_ALIGN_CENTER;
  else if (alignment == gfx::ALIGN_RIGHT)
    flags = gfx::Canvas::TEXT_ALIGN_RIGHT;
  canvas->DrawStringRectWithFlags(text, gfx::Canvas::kDefaultFontSize, color, bounds, flags);
}

}  // namespace views
