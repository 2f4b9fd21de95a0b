#ifndef UI_VIEWS_CONTROLS_LABEL_TEXT_H_
#define UI_VIEWS_CONTROLS_LABEL_TEXT_H_

#include <string>

#include "third_party/skia/include/core/SkColor.h"
#include "ui/gfx/geometry/insets.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/gfx/geometry/size.h"
#include "ui/gfx/text_constants.h"

namespace gfx {
class Canvas;
}  // namespace gfx

namespace views {

// One line of text at the default font size, measured and drawn the same way
// by Label and LabelButton.
gfx::Size GetLabelTextSize(const std::u16string& text, const gfx::Insets& insets);
void DrawLabelText(gfx::Canvas* canvas,
                   const std::u16string& text,
                   SkColor color,
                   const gfx::Rect& bounds,
                   gfx::HorizontalAlignment alignment);

}  // namespace views

#endif  // UI_VIEWS_CONTROLS_LABEL_TEXT_H_
