#ifndef SKIA_EXT_IMAGE_OPERATIONS_H_
#define SKIA_EXT_IMAGE_OPERATIONS_H_

class SkBitmap;

namespace skia {

class ImageOperations {
 public:
  enum ResizeMethod {
    // Quality names: the stand-in maps GOOD and BETTER to bilinear
    // filtering and BEST to a Lanczos filter of three lobes.
    RESIZE_GOOD,
    RESIZE_BETTER,
    RESIZE_BEST,
    RESIZE_LANCZOS3,
  };

  ImageOperations() = delete;

  // Resizes |source| to |dest_width| by |dest_height|. Returns an empty
  // bitmap for an empty source or destination.
  static SkBitmap Resize(const SkBitmap& source,
                         ResizeMethod method,
                         int dest_width,
                         int dest_height);
};

}  // namespace skia

#endif  // SKIA_EXT_IMAGE_OPERATIONS_H_
