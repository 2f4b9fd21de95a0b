#ifndef UI_GFX_GEOMETRY_SIZE_BOUNDS_H_
#define UI_GFX_GEOMETRY_SIZE_BOUNDS_H_

#include <optional>
#include <ostream>
#include <string>

#include "ui/gfx/geometry/size.h"

namespace gfx {

// One dimension of the space a layout may use: a number of pixels, or
// unbounded.
class SizeBound {
 public:
  constexpr SizeBound() = default;  // unbounded
  constexpr SizeBound(int bound) : bound_(bound) {}  // NOLINT: implicit, as in the platform

  constexpr bool is_bounded() const { return bound_.has_value(); }
  // Only for a bounded value.
  int value() const;
  int min_of(int value) const { return is_bounded() && *bound_ < value ? *bound_ : value; }

  constexpr bool operator==(const SizeBound& other) const = default;
  std::string ToString() const;

 private:
  std::optional<int> bound_;
};

class SizeBounds {
 public:
  constexpr SizeBounds() = default;  // unbounded in both
  constexpr SizeBounds(SizeBound width, SizeBound height) : width_(width), height_(height) {}
  constexpr explicit SizeBounds(const Size& size) : width_(size.width()), height_(size.height()) {}

  constexpr const SizeBound& width() const { return width_; }
  constexpr const SizeBound& height() const { return height_; }
  void set_width(SizeBound width) { width_ = width; }
  void set_height(SizeBound height) { height_ = height; }
  constexpr bool operator==(const SizeBounds& other) const = default;
  std::string ToString() const;

 private:
  SizeBound width_;
  SizeBound height_;
};

std::ostream& operator<<(std::ostream& os, const SizeBounds& bounds);

}  // namespace gfx

#endif  // UI_GFX_GEOMETRY_SIZE_BOUNDS_H_
