/*
 * Shows a line of text whose colour follows the button state. Measuring and drawing go through the
 * shared label text helpers, so the preferred size matches what is painted inside the insets. A
 * text change asks for a new layout, while alignment and colour changes only repaint.
 */
#include "ui/views/controls/button/label_button.h"

#include <algorithm>

#include "ui/base/metadata/metadata_impl_macros.h"
#include "ui/color/color_id.h"
#include "ui/gfx/canvas.h"
#include "ui/views/animation/ink_drop.h"
#include "ui/views/animation/ink_drop_host.h"
#include "ui/views/border.h"
#include "ui/views/controls/label_text.h"

namespace views {
namespace {

// The platform's label-button padding.
constexpr gfx::Insets kDefaultInsets = gfx::Insets::VH(5, 6);
constexpr SkColor kDisabledTextColor = SkColorSetARGB(0x61, 0x1F, 0x1F, 0x1F);

}  // namespace

LabelButton::LabelButton(PressedCallback callback, const std::u16string& text, int button_context)
    : Button(std::move(callback)), text_(text), text_context_(button_context) {
  // The border supplies the padding through GetInsets(): 5 above and below and 6 at each side add
  // 10 to the text's height and 12 to its width.
  SetBorder(CreateEmptyBorder(kDefaultInsets));
}

LabelButton::~LabelButton() = default;

void LabelButton::SetText(const std::u16string& text) {
  if (text == text_)
    return;
  text_ = text;
  PreferredSizeChanged();
}

void LabelButton::SetHorizontalAlignment(gfx::HorizontalAlignment alignment) {
  horizontal_alignment_ = alignment;
  SchedulePaint();
}

void LabelButton::SetTextColor(ButtonState state, ui::ColorVariant color) {
  text_colors_[state] = color;
  SchedulePaint();
}

void LabelButton::SetEnabledTextColors(std::optional<SkColor> color) {
  // STATE_DISABLED is left out, so a disabled colour set through SetTextColor() survives.
  for (ButtonState state : {STATE_NORMAL, STATE_HOVERED, STATE_PRESSED}) {
    if (color)
      text_colors_[state] = ui::ColorVariant(*color);
    else
      text_colors_[state].reset();
  }
  SchedulePaint();
}

SkColor LabelButton::GetCurrentTextColor() const {
  // A button disabled as a view uses the disabled colour whatever its button state. An explicit
  // colour for the state wins, then the fixed disabled colour, then the theme's label colour.
  const ButtonState state = GetEnabled() ? GetState() : STATE_DISABLED;
  if (text_colors_[state])
    return text_colors_[state]->ResolveToSkColor(GetColorProvider());
  if (state == STATE_DISABLED)
    return kDisabledTextColor;
  return ui::ColorVariant(ui::kColorLabelForeground).ResolveToSkColor(GetColorProvider());
}

gfx::Size LabelButton::CalculatePreferredSize(const SizeBounds& available_size) const {
  return GetLabelTextSize(text_, GetInsets());
}

void LabelButton::OnPaint(gfx::Canvas* canvas) {
  View::OnPaint(canvas);
  DrawLabelText(canvas, text_, GetCurrentTextColor(), GetContentsBounds(), horizontal_alignment_);
  if (const InkDropHost* ink_drop = InkDrop::Get(this))
    ink_drop->Paint(canvas);
}

BEGIN_METADATA(LabelButton)
END_METADATA

}  // namespace views
