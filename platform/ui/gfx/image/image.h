#ifndef UI_GFX_IMAGE_IMAGE_H_
#define UI_GFX_IMAGE_IMAGE_H_

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <vector>

#include "third_party/skia/include/core/SkBitmap.h"
#include "ui/gfx/geometry/size.h"
#include "ui/gfx/image/image_skia.h"

namespace gfx {

// An image in whatever form it was made from (PNG bytes or a multi-scale
// image), converted on demand and cached. Copies share the storage.
class Image {
 public:
  Image();
  explicit Image(const ImageSkia& image);
  Image(const Image& other);
  Image& operator=(const Image& other);
  ~Image();

  static Image CreateFrom1xBitmap(const SkBitmap& bitmap);
  // Keeps the PNG bytes; they are decoded on the first conversion. Bytes that
  // do not decode convert to the platform's 16x16 red error image, so a bad
  // image is visible rather than silently blank.
  static Image CreateFrom1xPNGBytes(const unsigned char* input, size_t input_size);
  static Image CreateFrom1xPNGBytes(const std::vector<uint8_t>& input);

  bool IsEmpty() const { return !storage_; }
  int Width() const;
  int Height() const;
  gfx::Size Size() const { return gfx::Size(Width(), Height()); }

  // The multi-scale form; empty for an empty image.
  ImageSkia AsImageSkia() const;
  const ImageSkia* ToImageSkia() const;
  SkBitmap AsBitmap() const;

 private:
  struct Storage;
  std::shared_ptr<Storage> storage_;
};

}  // namespace gfx

#endif  // UI_GFX_IMAGE_IMAGE_H_
