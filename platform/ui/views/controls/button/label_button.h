#ifndef UI_VIEWS_CONTROLS_BUTTON_LABEL_BUTTON_H_
#define UI_VIEWS_CONTROLS_BUTTON_LABEL_BUTTON_H_

#include <array>
#include <optional>
#include <string>

#include "third_party/skia/include/core/SkColor.h"
#include "ui/color/color_variant.h"
#include "ui/gfx/text_constants.h"
#include "ui/views/controls/button/button.h"
#include "ui/views/style/typography.h"

namespace views {

// A button that shows one line of text.
class LabelButton : public Button {
  METADATA_HEADER(LabelButton, Button);

 public:
  explicit LabelButton(PressedCallback callback = PressedCallback(),
                       const std::u16string& text = std::u16string(),
                       int button_context = style::CONTEXT_BUTTON);
  ~LabelButton() override;

  void SetText(const std::u16string& text);
  const std::u16string& GetText() const { return text_; }
  int GetTextContext() const { return text_context_; }

  void SetHorizontalAlignment(gfx::HorizontalAlignment alignment);
  gfx::HorizontalAlignment GetHorizontalAlignment() const { return horizontal_alignment_; }

  // The text colour of |state|; a state without one uses the theme's.
  void SetTextColor(ButtonState state, ui::ColorVariant color);
  // The same colour for the normal, hovered and pressed states; nullopt
  // returns them to the theme's.
  void SetEnabledTextColors(std::optional<SkColor> color);
  // The colour the text is painted in now.
  SkColor GetCurrentTextColor() const;

 protected:
  // View:
  gfx::Size CalculatePreferredSize(const SizeBounds& available_size) const override;
  void OnPaint(gfx::Canvas* canvas) override;

 private:
  std::u16string text_;
  const int text_context_;
  gfx::HorizontalAlignment horizontal_alignment_ = gfx::ALIGN_LEFT;
  std::array<std::optional<ui::ColorVariant>, STATE_COUNT> text_colors_;
};

}  // namespace views

#endif  // UI_VIEWS_CONTROLS_BUTTON_LABEL_BUTTON_H_
