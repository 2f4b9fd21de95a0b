/*
 * Stores integer dimensions and keeps them from going negative by clamping in the constructor and
 * in both setters. The other mutators either go through those setters or take a maximum of values
 * already clamped.
 */
#ifndef UI_GFX_GEOMETRY_SIZE_H_
#define UI_GFX_GEOMETRY_SIZE_H_

#include <algorithm>
#include <ostream>
#include <string>

namespace gfx {

// A width and a height, never negative: negative values are clamped to 0.
class Size {
 public:
  constexpr Size() = default;
  constexpr Size(int width, int height)
      : width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height) {}

  constexpr int width() const { return width_; }
  constexpr int height() const { return height_; }
  void set_width(int width) { width_ = std::max(0, width); }
  void set_height(int height) { height_ = std::max(0, height); }
  void SetSize(int width, int height) {
    set_width(width);
    set_height(height);
  }
  // Negative amounts shrink, stopping at 0: 10x10 enlarged by (-15, 5) becomes 0x15.
  void Enlarge(int grow_width, int grow_height) {
    SetSize(width_ + grow_width, height_ + grow_height);
  }
  // Each dimension is taken on its own, so 10x20 with 15x5 becomes 15x20, which may match neither
  // input.
  void SetToMax(const Size& other) {
    width_ = std::max(width_, other.width_);
    height_ = std::max(height_, other.height_);
  }
  // One zero dimension is enough, so 0x15 is empty although its height is kept.
  constexpr bool IsEmpty() const { return width_ == 0 || height_ == 0; }
  constexpr int GetArea() const { return width_ * height_; }
  constexpr bool operator==(const Size& other) const = default;

  std::string ToString() const;

 private:
  int width_ = 0;
  int height_ = 0;
};

std::ostream& operator<<(std::ostream& os, const Size& size);

}  // namespace gfx

#endif  // UI_GFX_GEOMETRY_SIZE_H_
