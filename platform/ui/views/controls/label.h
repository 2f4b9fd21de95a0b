/*
 * Declares a view that sizes itself to its text plus insets and paints that text in one colour.
 * The setters store a value and then ask for either a new layout or a repaint, so callers need not
 * do so.
 */
#ifndef UI_VIEWS_CONTROLS_LABEL_H_
#define UI_VIEWS_CONTROLS_LABEL_H_

#include <string>

#include "ui/color/color_variant.h"
#include "ui/gfx/text_constants.h"
#include "ui/views/style/typography.h"
#include "ui/views/view.h"

namespace views {

// One line of text.
class Label : public View {
  METADATA_HEADER(Label, View);

 public:
  explicit Label(const std::u16string& text = std::u16string(),
                 int text_context = style::CONTEXT_LABEL);
  ~Label() override;

  void SetText(const std::u16string& text);
  const std::u16string& GetText() const { return text_; }
  void SetEnabledColor(ui::ColorVariant color);
  SkColor GetEnabledColor() const;
  void SetHorizontalAlignment(gfx::HorizontalAlignment alignment);
  gfx::HorizontalAlignment GetHorizontalAlignment() const { return horizontal_alignment_; }

 protected:
  // View:
  gfx::Size CalculatePreferredSize(const SizeBounds& available_size) const override;
  void OnPaint(gfx::Canvas* canvas) override;

 private:
  std::u16string text_;
  const int text_context_;
  ui::ColorVariant color_;
  // Centred by default, unlike LabelButton, which starts left-aligned.
  gfx::HorizontalAlignment horizontal_alignment_ = gfx::ALIGN_CENTER;
};

}  // namespace views

#endif  // UI_VIEWS_CONTROLS_LABEL_H_
