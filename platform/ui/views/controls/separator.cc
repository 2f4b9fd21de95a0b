/*
 * Sizes and paints a line whose thickness applies only to the preferred size: painting fills
 * whatever contents bounds the layout gives it.
 */
#include "ui/views/controls/separator.h"

#include "ui/base/metadata/metadata_impl_macros.h"
#include "ui/color/color_variant.h"
#include "ui/gfx/canvas.h"

namespace views {

Separator::Separator() = default;
Separator::~Separator() = default;

// Colour does not affect the size, so a repaint is enough.
void Separator::SetColorId(ui::ColorId color_id) {
  color_id_ = color_id;
  SchedulePaint();
}

void Separator::SetOrientation(Orientation orientation) {
  orientation_ = orientation;
  PreferredSizeChanged();
}

void Separator::SetPreferredLength(int length) {
  preferred_length_ = length;
  PreferredSizeChanged();
}

gfx::Size Separator::CalculatePreferredSize(const SizeBounds& available_size) const {
  // A vertical line of length 8 without insets asks for 1 by 8.
  gfx::Size size = orientation_ == Orientation::kVertical
                       ? gfx::Size(kThickness, preferred_length_)
                       : gfx::Size(preferred_length_, kThickness);
  size.Enlarge(GetInsets().width(), GetInsets().height());
  return size;
}

void Separator::OnPaint(gfx::Canvas* canvas) {
  // The base class paints first so that a background stays beneath the line.
  View::OnPaint(canvas);
  canvas->FillRect(GetContentsBounds(),
                   ui::ColorVariant(color_id_).ResolveToSkColor(GetColorProvider()));
}

BEGIN_METADATA(Separator)
END_METADATA

}  // namespace views
