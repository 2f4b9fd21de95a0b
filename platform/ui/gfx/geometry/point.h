/*
 * Represents an integer position and keeps it distinct from Vector2d, a displacement. Adding or
 * subtracting a vector moves a point, while subtracting two points yields the vector between them.
 * The compound operators change the point through Offset, and the free operators return new
 * values.
 */
#ifndef UI_GFX_GEOMETRY_POINT_H_
#define UI_GFX_GEOMETRY_POINT_H_

#include <ostream>
#include <string>

#include "ui/gfx/geometry/vector2d.h"

namespace gfx {

class Point {
 public:
  constexpr Point() = default;
  constexpr Point(int x, int y) : x_(x), y_(y) {}

  constexpr int x() const { return x_; }
  constexpr int y() const { return y_; }
  void set_x(int x) { x_ = x; }
  void set_y(int y) { y_ = y; }
  void SetPoint(int x, int y) {
    x_ = x;
    y_ = y;
  }
  void Offset(int dx, int dy) {
    x_ += dx;
    y_ += dy;
  }
  void operator+=(const Vector2d& v) { Offset(v.x(), v.y()); }
  void operator-=(const Vector2d& v) { Offset(-v.x(), -v.y()); }
  constexpr Vector2d OffsetFromOrigin() const { return Vector2d(x_, y_); }
  constexpr bool operator==(const Point& other) const = default;

  std::string ToString() const;

 private:
  int x_ = 0;
  int y_ = 0;
};

inline Point operator+(const Point& p, const Vector2d& v) {
  return Point(p.x() + v.x(), p.y() + v.y());
}
inline Point operator-(const Point& p, const Vector2d& v) {
  return Point(p.x() - v.x(), p.y() - v.y());
}
// The vector leads from b to a: (5, 7) minus (2, 3) is (3, 4), and adding that to (2, 3) gives (5,
// 7) again.
inline Vector2d operator-(const Point& a, const Point& b) {
  return Vector2d(a.x() - b.x(), a.y() - b.y());
}

std::ostream& operator<<(std::ostream& os, const Point& point);

}  // namespace gfx

#endif  // UI_GFX_GEOMETRY_POINT_H_
