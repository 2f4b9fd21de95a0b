/*
 * Stores a label's text, colour and alignment and paints them through the shared label text
 * helpers. Setting new text asks for a new layout; colour and alignment changes only repaint.
 */
#include "ui/views/controls/label.h"

#include "ui/base/metadata/metadata_impl_macros.h"
#include "ui/color/color_id.h"
#include "ui/gfx/canvas.h"
#include "ui/views/controls/label_text.h"

namespace views {

Label::Label(const std::u16string& text, int text_context)
    : text_(text), text_context_(text_context), color_(ui::kColorLabelForeground) {}

Label::~Label() = default;

void Label::SetText(const std::u16string& text) {
  if (text == text_)
    return;
  text_ = text;
  PreferredSizeChanged();
}

void Label::SetEnabledColor(ui::ColorVariant color) {
  color_ = color;
  SchedulePaint();
}

// Resolved at each call rather than stored, so a colour id follows the color provider in use when
// the label is painted.
SkColor Label::GetEnabledColor() const {
  return color_.ResolveToSkColor(GetColorProvider());
}

void Label::SetHorizontalAlignment(gfx::HorizontalAlignment alignment) {
  horizontal_alignment_ = alignment;
  SchedulePaint();
}

gfx::Size Label::CalculatePreferredSize(const SizeBounds& available_size) const {
  return GetLabelTextSize(text_, GetInsets());
}

void Label::OnPaint(gfx::Canvas* canvas) {
  View::OnPaint(canvas);
  DrawLabelText(canvas, text_, GetEnabledColor(), GetContentsBounds(), horizontal_alignment_);
}

BEGIN_METADATA(Label)
END_METADATA

}  // namespace views
