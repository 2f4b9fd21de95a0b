#ifndef UI_GFX_IMAGE_IMAGE_SKIA_REP_H_
#define UI_GFX_IMAGE_IMAGE_SKIA_REP_H_

#include "third_party/skia/include/core/SkBitmap.h"
#include "ui/gfx/geometry/size.h"

namespace gfx {

// One bitmap of a multi-scale image, with the scale it is drawn at.
class ImageSkiaRep {
 public:
  ImageSkiaRep() = default;
  ImageSkiaRep(const SkBitmap& bitmap, float scale) : bitmap_(bitmap), scale_(scale) {}

  bool is_null() const { return bitmap_.isNull(); }
  int pixel_width() const { return bitmap_.width(); }
  int pixel_height() const { return bitmap_.height(); }
  // Size in device-independent pixels.
  int GetWidth() const { return static_cast<int>(pixel_width() / scale_); }
  int GetHeight() const { return static_cast<int>(pixel_height() / scale_); }
  Size pixel_size() const { return Size(pixel_width(), pixel_height()); }
  float scale() const { return scale_; }
  const SkBitmap& GetBitmap() const { return bitmap_; }

 private:
  SkBitmap bitmap_;
  float scale_ = 1.0f;
};

}  // namespace gfx

#endif  // UI_GFX_IMAGE_IMAGE_SKIA_REP_H_
