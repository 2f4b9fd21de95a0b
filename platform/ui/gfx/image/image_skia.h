#ifndef UI_GFX_IMAGE_IMAGE_SKIA_H_
#define UI_GFX_IMAGE_IMAGE_SKIA_H_

#include <memory>
#include <vector>

#include "ui/gfx/geometry/size.h"
#include "ui/gfx/image/image_skia_rep.h"

class SkBitmap;

namespace gfx {

// A multi-scale image: one bitmap per scale, all of the same size in
// device-independent pixels. Copies share the representations.
class ImageSkia {
 public:
  ImageSkia();
  explicit ImageSkia(const ImageSkiaRep& image_rep);
  ImageSkia(const ImageSkia& other);
  ImageSkia& operator=(const ImageSkia& other);
  ~ImageSkia();

  static ImageSkia CreateFrom1xBitmap(const SkBitmap& bitmap);
  static ImageSkia CreateFromBitmap(const SkBitmap& bitmap, float scale);

  bool isNull() const { return !storage_; }
  bool IsEmpty() const;
  int width() const;
  int height() const;
  Size size() const { return Size(width(), height()); }

  void AddRepresentation(const ImageSkiaRep& image_rep);
  bool HasRepresentation(float scale) const;
  // The representation of |scale|, else the one of the nearest scale; a null
  // representation for a null image.
  const ImageSkiaRep& GetRepresentation(float scale) const;
  std::vector<ImageSkiaRep> image_reps() const;
  // The 1x bitmap, or null.
  const SkBitmap* bitmap() const;

  bool BackedBySameObjectAs(const ImageSkia& other) const { return storage_ == other.storage_; }

 private:
  struct Storage {
    Size dip_size;
    std::vector<ImageSkiaRep> reps;
  };
  std::shared_ptr<Storage> storage_;
};

}  // namespace gfx

#endif  // UI_GFX_IMAGE_IMAGE_SKIA_H_
