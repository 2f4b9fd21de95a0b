/*
 * Paints one image per button state inside the contents bounds. Lookups fall back to the normal
 * state's image, and that image alone decides the preferred size, so hovered or pressed images do
 * not affect it. Painting rasterizes the current state's model with the color provider, places it
 * by the two alignments and puts the ink drop on top.
 */
#include "ui/views/controls/button/image_button.h"

#include "ui/base/metadata/metadata_impl_macros.h"
#include "ui/gfx/canvas.h"
#include "ui/views/animation/ink_drop.h"
#include "ui/views/animation/ink_drop_host.h"

namespace views {

ImageButton::ImageButton(PressedCallback callback) : Button(std::move(callback)) {}

ImageButton::~ImageButton() = default;

void ImageButton::SetImageModel(ButtonState state, const ui::ImageModel& image_model) {
  // The old size is read before the slot is overwritten; afterwards the comparison would see the
  // new image on both sides.
  const gfx::Size old_size = GetImageModel(STATE_NORMAL).Size();
  images_[state] = image_model;
  if (state == STATE_NORMAL && old_size != image_model.Size())
    PreferredSizeChanged();
  SchedulePaint();
}

const ui::ImageModel& ImageButton::GetImageModel(ButtonState state) const {
  return images_[state].IsEmpty() ? images_[STATE_NORMAL] : images_[state];
}

gfx::ImageSkia ImageButton::GetImage(ButtonState state) const {
  return GetImageModel(state).Rasterize(GetColorProvider());
}

void ImageButton::SetImageHorizontalAlignment(HorizontalAlignment alignment) {
  h_alignment_ = alignment;
  SchedulePaint();
}

void ImageButton::SetImageVerticalAlignment(VerticalAlignment alignment) {
  v_alignment_ = alignment;
  SchedulePaint();
}

gfx::Size ImageButton::CalculatePreferredSize(const SizeBounds& available_size) const {
  gfx::Size size = GetImageModel(STATE_NORMAL).Size();
  size.Enlarge(GetInsets().width(), GetInsets().height());
  return size;
}

void ImageButton::OnPaint(gfx::Canvas* canvas) {
  // View::OnPaint() is called rather than Button's, which would also paint the ink drop beneath
  // the image.
  View::OnPaint(canvas);
  const gfx::ImageSkia image = GetImage(GetState());
  if (!image.IsEmpty()) {
    const gfx::Rect contents = GetContentsBounds();
    int x = contents.x();
    // A 16-wide image in contents 24 wide starting at 4 lands at 4 + 8 / 2 = 8 when centred and at
    // 4 + 8 = 12 when right-aligned.
    if (h_alignment_ == ALIGN_CENTER)
      x += (contents.width() - image.width()) / 2;
    else if (h_alignment_ == ALIGN_RIGHT)
      x += contents.width() - image.width();
    int y = contents.y();
    if (v_alignment_ == ALIGN_MIDDLE)
      y += (contents.height() - image.height()) / 2;
    else if (v_alignment_ == ALIGN_BOTTOM)
      y += contents.height() - image.height();
    canvas->DrawImageInt(image, x, y);
  }
  if (const InkDropHost* ink_drop = InkDrop::Get(this))
    ink_drop->Paint(canvas);
}

BEGIN_METADATA(ImageButton)
END_METADATA

}  // namespace views
