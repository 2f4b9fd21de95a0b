#ifndef UI_GFX_PAINT_VECTOR_ICON_H_
#define UI_GFX_PAINT_VECTOR_ICON_H_

#include "third_party/skia/include/core/SkColor.h"
#include "ui/gfx/image/image_skia.h"

namespace gfx {

class Canvas;
struct VectorIcon;

// Paints |icon| into the square (0, 0, dip_size, dip_size) of |canvas|.
void PaintVectorIcon(Canvas* canvas, const VectorIcon& icon, int dip_size, SkColor color);

// |icon| as an image of dip_size by dip_size at scale 1.
ImageSkia CreateVectorIcon(const VectorIcon& icon, int dip_size, SkColor color);

}  // namespace gfx

#endif  // UI_GFX_PAINT_VECTOR_ICON_H_
