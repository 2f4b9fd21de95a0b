/*
 * Provides float counterparts of the integer rectangle, plain and with rounded corners. The types
 * have no setters, so a value changes only by assigning a whole new one. Negative sizes become 0
 * on construction, as in Size.
 */
#ifndef UI_GFX_GEOMETRY_RECT_F_H_
#define UI_GFX_GEOMETRY_RECT_F_H_

#include "ui/gfx/geometry/rect.h"

namespace gfx {

class RectF {
 public:
  constexpr RectF() = default;
  constexpr RectF(float x, float y, float width, float height)
      : x_(x), y_(y), width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height) {}
  // Delegates to the float constructor. Integers beyond 2^24 in magnitude may be rounded, since a
  // float cannot hold all of them exactly.
  constexpr explicit RectF(const Rect& r)
      : RectF(static_cast<float>(r.x()), static_cast<float>(r.y()),
              static_cast<float>(r.width()), static_cast<float>(r.height())) {}

  constexpr float x() const { return x_; }
  constexpr float y() const { return y_; }
  constexpr float width() const { return width_; }
  constexpr float height() const { return height_; }
  // Keeps the half that Rect::CenterPoint drops: x 10 with width 5 gives 12.5.
  constexpr float CenterX() const { return x_ + width_ / 2; }
  constexpr float CenterY() const { return y_ + height_ / 2; }
  constexpr bool operator==(const RectF& other) const = default;

 private:
  float x_ = 0;
  float y_ = 0;
  float width_ = 0;
  float height_ = 0;
};

// A rectangle with one corner radius for all four corners.
class RRectF {
 public:
  constexpr RRectF() = default;
  // The radius is stored as given, with no limit against the size of the rectangle.
  constexpr RRectF(const RectF& rect, float radius) : rect_(rect), radius_(radius) {}

  constexpr const RectF& rect() const { return rect_; }
  constexpr float radius() const { return radius_; }
  constexpr bool operator==(const RRectF& other) const = default;

 private:
  RectF rect_;
  float radius_ = 0;
};

}  // namespace gfx

#endif  // UI_GFX_GEOMETRY_RECT_F_H_
