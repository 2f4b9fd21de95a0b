#ifndef THIRD_PARTY_SKIA_INCLUDE_CORE_SKBITMAP_H_
#define THIRD_PARTY_SKIA_INCLUDE_CORE_SKBITMAP_H_

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <vector>

#include "third_party/skia/include/core/SkColor.h"

// A 32-bit premultiplied pixel buffer (native-endian 0xAARRGGBB, which is
// also cairo's ARGB32 and pixman's a8r8g8b8). Copies share the pixels, as
// the platform's bitmaps share their pixel ref.
class SkBitmap {
 public:
  SkBitmap() = default;

  // Larger buffers are refused rather than risked: a decoded image that
  // claims to be huge is treated as undecodable.
  static constexpr size_t kMaxPixels = size_t{1} << 26;

  bool tryAllocN32Pixels(int width, int height) {
    if (width <= 0 || height <= 0 ||
        static_cast<size_t>(width) * static_cast<size_t>(height) > kMaxPixels) {
      reset();
      return false;
    }
    width_ = width;
    height_ = height;
    pixels_ = std::make_shared<std::vector<uint32_t>>(
        static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
    return true;
  }
  void allocN32Pixels(int width, int height) { tryAllocN32Pixels(width, height); }
  void reset() {
    width_ = 0;
    height_ = 0;
    pixels_.reset();
  }

  int width() const { return width_; }
  int height() const { return height_; }
  size_t rowBytes() const { return static_cast<size_t>(width_) * 4; }
  bool isNull() const { return !pixels_; }
  bool drawsNothing() const { return isNull() || width_ == 0 || height_ == 0; }

  uint32_t* getAddr32(int x, int y) const {
    return pixels_->data() + static_cast<size_t>(y) * width_ + x;
  }
  void* getPixels() const { return pixels_ ? pixels_->data() : nullptr; }
  // The unpremultiplied colour of one pixel.
  SkColor getColor(int x, int y) const { return SkUnPreMultiplyColor(*getAddr32(x, y)); }
  void eraseColor(SkColor color) {
    if (!pixels_)
      return;
    const uint32_t pm = SkPreMultiplyColor(color);
    for (uint32_t& p : *pixels_)
      p = pm;
  }
  void eraseARGB(unsigned a, unsigned r, unsigned g, unsigned b) {
    eraseColor(SkColorSetARGB(a, r, g, b));
  }
  // A bitmap that owns a copy of the pixels.
  SkBitmap DeepCopy() const {
    SkBitmap copy = *this;
    if (pixels_)
      copy.pixels_ = std::make_shared<std::vector<uint32_t>>(*pixels_);
    return copy;
  }

 private:
  int width_ = 0;
  int height_ = 0;
  std::shared_ptr<std::vector<uint32_t>> pixels_;
};

#endif  // THIRD_PARTY_SKIA_INCLUDE_CORE_SKBITMAP_H_
