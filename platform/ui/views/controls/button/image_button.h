#ifndef UI_VIEWS_CONTROLS_BUTTON_IMAGE_BUTTON_H_
#define UI_VIEWS_CONTROLS_BUTTON_IMAGE_BUTTON_H_

#include <array>

#include "ui/base/models/image_model.h"
#include "ui/views/controls/button/button.h"

namespace views {

// A button that shows an image per state (the normal one when a state has
// none).
class ImageButton : public Button {
  METADATA_HEADER(ImageButton, Button);

 public:
  enum HorizontalAlignment { ALIGN_LEFT = 0, ALIGN_CENTER, ALIGN_RIGHT };
  enum VerticalAlignment { ALIGN_TOP = 0, ALIGN_MIDDLE, ALIGN_BOTTOM };

  explicit ImageButton(PressedCallback callback = PressedCallback());
  ~ImageButton() override;

  void SetImageModel(ButtonState state, const ui::ImageModel& image_model);
  const ui::ImageModel& GetImageModel(ButtonState state) const;
  // The image painted in |state|, coloured by the widget's theme.
  gfx::ImageSkia GetImage(ButtonState state) const;

  void SetImageHorizontalAlignment(HorizontalAlignment alignment);
  HorizontalAlignment GetImageHorizontalAlignment() const { return h_alignment_; }
  void SetImageVerticalAlignment(VerticalAlignment alignment);
  VerticalAlignment GetImageVerticalAlignment() const { return v_alignment_; }

 protected:
  // View:
  gfx::Size CalculatePreferredSize(const SizeBounds& available_size) const override;
  void OnPaint(gfx::Canvas* canvas) override;

 private:
  std::array<ui::ImageModel, STATE_COUNT> images_;
  HorizontalAlignment h_alignment_ = ALIGN_LEFT;
  VerticalAlignment v_alignment_ = ALIGN_TOP;
};

}  // namespace views

#endif  // UI_VIEWS_CONTROLS_BUTTON_IMAGE_BUTTON_H_
