/*
 * Keeps an image as PNG bytes or as an ImageSkia in one shared block and converts the first form
 * to the second on first use. The readers all go through ToImageSkia, so even asking for the width
 * can trigger a decode. Since copies share the block, a conversion made through one copy serves
 * the others. A null storage_ is the empty image.
 */
#include "ui/gfx/image/image.h"

#include <optional>

#include "ui/gfx/codec/png_codec.h"

namespace gfx {

// At least one member is filled from creation: image_skia for images made from one, png_bytes
// otherwise. The bytes stay after decoding.
struct Image::Storage {
  std::vector<uint8_t> png_bytes;
  std::optional<ImageSkia> image_skia;
};

namespace {

ImageSkia ErrorImageSkia() {
  SkBitmap bitmap;
  bitmap.allocN32Pixels(16, 16);
  bitmap.eraseARGB(0xFF, 0xFF, 0, 0);
  return ImageSkia::CreateFrom1xBitmap(bitmap);
}

}  // namespace

Image::Image() = default;

Image::Image(const ImageSkia& image) {
  // A null ImageSkia leaves storage_ null, so IsEmpty() holds for the result.
  if (!image.isNull()) {
    storage_ = std::make_shared<Storage>();
    storage_->image_skia = image;
  }
}

Image::Image(const Image& other) = default;
Image& Image::operator=(const Image& other) = default;
Image::~Image() = default;

// static
Image Image::CreateFrom1xBitmap(const SkBitmap& bitmap) {
  return Image(ImageSkia::CreateFrom1xBitmap(bitmap));
}

// static
Image Image::CreateFrom1xPNGBytes(const unsigned char* input, size_t input_size) {
  Image image;
  if (!input || input_size == 0)
    return image;
  image.storage_ = std::make_shared<Storage>();
  image.storage_->png_bytes.assign(input, input + input_size);
  return image;
}

// static
Image Image::CreateFrom1xPNGBytes(const std::vector<uint8_t>& input) {
  return CreateFrom1xPNGBytes(input.data(), input.size());
}

// The pointer leads into the shared block, so it is valid only while some Image still holds that
// block.
const ImageSkia* Image::ToImageSkia() const {
  if (!storage_)
    return nullptr;
  // A failed decode also fills the cache, so bad bytes are decoded once and not on every call.
  if (!storage_->image_skia) {
    SkBitmap bitmap;
    if (PNGCodec::Decode(storage_->png_bytes.data(), storage_->png_bytes.size(), &bitmap))
      storage_->image_skia = ImageSkia::CreateFrom1xBitmap(bitmap);
    else
      storage_->image_skia = ErrorImageSkia();
  }
  return &*storage_->image_skia;
}

ImageSkia Image::AsImageSkia() const {
  const ImageSkia* image = ToImageSkia();
  return image ? *image : ImageSkia();
}

SkBitmap Image::AsBitmap() const {
  const ImageSkia* image = ToImageSkia();
  if (!image || !image->bitmap())
    return SkBitmap();
  return *image->bitmap();
}

int Image::Width() const {
  const ImageSkia* image = ToImageSkia();
  return image ? image->width() : 0;
}

int Image::Height() const {
  const ImageSkia* image = ToImageSkia();
  return image ? image->height() : 0;
}

}  // namespace gfx
