#include "ui/views/controls/label.h"

#include "ui/base/metadata/metadata_impl_macros.h"
#include "ui/color/color_id.h"
#include "ui/gfx/canvas.h"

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

SkColor Label::GetEnabledColor() const {
  return color_.ResolveToSkColor(GetColorProvider());
}

void Label::SetHorizontalAlignment(gfx::HorizontalAlignment alignment) {
  horizontal_alignment_ = alignment;
  SchedulePaint();
}

gfx::Size Label::CalculatePreferredSize(const SizeBounds& available_size) const {
  gfx::Size size(gfx::Canvas::GetStringWidth(text_, gfx::Canvas::kDefaultFontSize),
                 gfx::Canvas::GetFontHeight(gfx::Canvas::kDefaultFontSize));
  size.Enlarge(GetInsets().width(), GetInsets().height());
  return size;
}

void Label::OnPaint(gfx::Canvas* canvas) {
  View::OnPaint(canvas);
  int flags = gfx::Canvas::TEXT_ALIGN_LEFT;
  if (horizontal_alignment_ == gfx::ALIGN_CENTER)
    flags = gfx::Canvas::TEXT_ALIGN_CENTER;
  else if (horizontal_alignment_ == gfx::ALIGN_RIGHT)
    flags = gfx::Canvas::TEXT_ALIGN_RIGHT;
  canvas->DrawStringRectWithFlags(text_, gfx::Canvas::kDefaultFontSize, GetEnabledColor(),
                                  GetContentsBounds(), flags);
}

BEGIN_METADATA(Label)
END_METADATA

}  // namespace views
