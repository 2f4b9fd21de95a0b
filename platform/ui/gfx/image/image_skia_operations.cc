// Also holds the stand-in of skia/ext's resizer, built on pixman's
// separable-convolution filters (the same resampler cairo's best filter
// uses).

#include "ui/gfx/image/image_skia_operations.h"

#include <pixman.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>

#include "third_party/skia/include/core/SkBitmap.h"

namespace skia {

// static
SkBitmap ImageOperations::Resize(const SkBitmap& source,
                                 ResizeMethod method,
                                 int dest_width,
                                 int dest_height) {
  SkBitmap result;
  if (source.drawsNothing() || dest_width <= 0 || dest_height <= 0 ||
      !result.tryAllocN32Pixels(dest_width, dest_height)) {
    return SkBitmap();
  }
  if (source.width() == dest_width && source.height() == dest_height) {
    // Nothing to resample; a filter could only blur.
    return source.DeepCopy();
  }

  pixman_image_t* src = pixman_image_create_bits(
      PIXMAN_a8r8g8b8, source.width(), source.height(),
      static_cast<uint32_t*>(source.getPixels()), static_cast<int>(source.rowBytes()));
  pixman_image_t* dst = pixman_image_create_bits(
      PIXMAN_a8r8g8b8, dest_width, dest_height, static_cast<uint32_t*>(result.getPixels()),
      static_cast<int>(result.rowBytes()));
  if (!src || !dst) {
    if (src)
      pixman_image_unref(src);
    if (dst)
      pixman_image_unref(dst);
    return SkBitmap();
  }

  // The transform maps destination pixels to source pixels.
  const double scale_x = static_cast<double>(source.width()) / dest_width;
  const double scale_y = static_cast<double>(source.height()) / dest_height;
  pixman_transform_t transform;
  pixman_transform_init_scale(&transform, pixman_double_to_fixed(scale_x),
                              pixman_double_to_fixed(scale_y));
  pixman_image_set_transform(src, &transform);
  pixman_image_set_repeat(src, PIXMAN_REPEAT_PAD);

  if (method == RESIZE_BEST || method == RESIZE_LANCZOS3) {
    // Shrinking samples the source through a Lanczos window widened to the
    // scale; enlarging reconstructs between source pixels with it.
    const bool shrinking_x = scale_x > 1.0;
    const bool shrinking_y = scale_y > 1.0;
    int n_params = 0;
    pixman_fixed_t* params = pixman_filter_create_separable_convolution(
        &n_params, pixman_double_to_fixed(std::max(scale_x, 1.0)),
        pixman_double_to_fixed(std::max(scale_y, 1.0)),
        shrinking_x ? PIXMAN_KERNEL_IMPULSE : PIXMAN_KERNEL_LANCZOS3,
        shrinking_y ? PIXMAN_KERNEL_IMPULSE : PIXMAN_KERNEL_LANCZOS3,
        shrinking_x ? PIXMAN_KERNEL_LANCZOS3 : PIXMAN_KERNEL_IMPULSE,
        shrinking_y ? PIXMAN_KERNEL_LANCZOS3 : PIXMAN_KERNEL_IMPULSE,
        /*subsample_bits_x=*/4, /*subsample_bits_y=*/4);
    if (!params) {
      pixman_image_unref(src);
      pixman_image_unref(dst);
      return SkBitmap();
    }
    pixman_image_set_filter(src, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, params, n_params);
    free(params);
  } else {
    pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  }

  pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, 0, 0, 0, 0, 0, 0, dest_width,
                           dest_height);
  pixman_image_unref(src);
  pixman_image_unref(dst);

  // Lanczos rings; keep every channel within its alpha so the pixels stay
  // valid premultiplied values.
  for (int y = 0; y < dest_height; ++y) {
    uint32_t* row = result.getAddr32(0, y);
    for (int x = 0; x < dest_width; ++x) {
      const uint32_t p = row[x];
      const uint32_t a = p >> 24;
      uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      r = std::min(r, a);
      g = std::min(g, a);
      b = std::min(b, a);
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  return result;
}

}  // namespace skia

namespace gfx {

// static
ImageSkia ImageSkiaOperations::CreateResizedImage(const ImageSkia& source,
                                                  skia::ImageOperations::ResizeMethod method,
                                                  const Size& target_dip_size) {
  ImageSkia result;
  if (source.isNull() || target_dip_size.IsEmpty())
    return result;
  for (const ImageSkiaRep& rep : source.image_reps()) {
    const int width = static_cast<int>(std::ceil(target_dip_size.width() * rep.scale()));
    const int height = static_cast<int>(std::ceil(target_dip_size.height() * rep.scale()));
    SkBitmap resized = skia::ImageOperations::Resize(rep.GetBitmap(), method, width, height);
    if (!resized.drawsNothing())
      result.AddRepresentation(ImageSkiaRep(resized, rep.scale()));
  }
  return result;
}

}  // namespace gfx
