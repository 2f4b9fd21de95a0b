/*
 * Describes an integer rectangle by composing a Point and a Size, and derives the far edges on
 * demand instead of storing them. Each way of setting the size goes through Size, whose clamping
 * keeps width and height from going negative. Moving the origin therefore never changes the size,
 * and the edge tests can rely on right() not lying left of x().
 */
#ifndef UI_GFX_GEOMETRY_RECT_H_
#define UI_GFX_GEOMETRY_RECT_H_

#include <ostream>
#include <string>

#include "ui/gfx/geometry/insets.h"
#include "ui/gfx/geometry/point.h"
#include "ui/gfx/geometry/size.h"
#include "ui/gfx/geometry/vector2d.h"

namespace gfx {

// An origin and a size; the size is never negative.
class Rect {
 public:
  constexpr Rect() = default;
  constexpr Rect(int width, int height) : size_(width, height) {}
  constexpr Rect(int x, int y, int width, int height)
      : origin_(x, y), size_(width, height) {}
  constexpr explicit Rect(const Size& size) : size_(size) {}
  constexpr Rect(const Point& origin, const Size& size) : origin_(origin), size_(size) {}

  constexpr int x() const { return origin_.x(); }
  constexpr int y() const { return origin_.y(); }
  constexpr int width() const { return size_.width(); }
  constexpr int height() const { return size_.height(); }
  // One past the last covered column: x 5 with width 10 gives 15, and the last column inside is
  // 14. bottom() works the same way for rows.
  constexpr int right() const { return x() + width(); }
  constexpr int bottom() const { return y() + height(); }
  constexpr const Point& origin() const { return origin_; }
  constexpr const Size& size() const { return size_; }

  // Moves the whole rectangle, since the width is kept and right() shifts along with x.
  void set_x(int x) { origin_.set_x(x); }
  void set_y(int y) { origin_.set_y(y); }
  void set_width(int width) { size_.set_width(width); }
  void set_height(int height) { size_.set_height(height); }
  void set_origin(const Point& origin) { origin_ = origin; }
  void set_size(const Size& size) { size_ = size; }
  void SetRect(int x, int y, int width, int height) {
    origin_.SetPoint(x, y);
    size_.SetSize(width, height);
  }

  // Integer division drops the half pixel: at x 10 with width 5 the centre is x 12.
  Point CenterPoint() const { return Point(x() + width() / 2, y() + height() / 2); }
  constexpr bool IsEmpty() const { return size_.IsEmpty(); }

  // Shrinks by |insets|; a side that would cross the other stops at it.
  void Inset(const Insets& insets);
  void Offset(int dx, int dy) { origin_.Offset(dx, dy); }
  void Offset(const Vector2d& v) { Offset(v.x(), v.y()); }
  bool Contains(int x, int y) const;
  bool Contains(const Point& point) const { return Contains(point.x(), point.y()); }
  bool Contains(const Rect& rect) const;
  bool Intersects(const Rect& rect) const;
  void Intersect(const Rect& rect);

  // Compares origin as well as size, so two empty rectangles at different positions are not equal.
  constexpr bool operator==(const Rect& other) const = default;

  std::string ToString() const;

 private:
  Point origin_;
  Size size_;
};

Rect IntersectRects(const Rect& a, const Rect& b);

std::ostream& operator<<(std::ostream& os, const Rect& rect);

}  // namespace gfx

#endif  // UI_GFX_GEOMETRY_RECT_H_
