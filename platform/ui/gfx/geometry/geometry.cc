// Definitions of the small geometry types' non-inline parts.

#include <algorithm>

#include "base/check.h"
#include "ui/gfx/geometry/insets.h"
#include "ui/gfx/geometry/point.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/gfx/geometry/size.h"
#include "ui/gfx/geometry/size_bounds.h"

namespace gfx {

std::string Point::ToString() const {
  return std::to_string(x_) + "," + std::to_string(y_);
}
std::ostream& operator<<(std::ostream& os, const Point& point) {
  return os << point.ToString();
}

std::string Size::ToString() const {
  return std::to_string(width_) + "x" + std::to_string(height_);
}
std::ostream& operator<<(std::ostream& os, const Size& size) {
  return os << size.ToString();
}

// Prints the horizontal pair first, left then right, and then the vertical pair, so TLBR(1, 2, 3,
// 4) gives x:2,4 y:1,3.
std::string Insets::ToString() const {
  return "x:" + std::to_string(left_) + "," + std::to_string(right_) +
         " y:" + std::to_string(top_) + "," + std::to_string(bottom_);
}
std::ostream& operator<<(std::ostream& os, const Insets& insets) {
  return os << insets.ToString();
}

// Negative insets grow the rectangle. The size is floored at zero while the origin still moves by
// the full left and top, so x 0, width 10 with 8 on both sides ends at x 8, width 0.
void Rect::Inset(const Insets& insets) {
  const int width = std::max(0, this->width() - insets.width());
  const int height = std::max(0, this->height() - insets.height());
  SetRect(x() + insets.left(), y() + insets.top(), width, height);
}

// Right and bottom are exclusive: at x 0 with width 10, px may be 0 to 9. An empty rectangle
// contains no point.
bool Rect::Contains(int px, int py) const {
  return px >= x() && px < right() && py >= y() && py < bottom();
}

// Edges may coincide here, so a rectangle contains itself, and an empty one sitting on its far
// corner also counts as inside.
bool Rect::Contains(const Rect& rect) const {
  return rect.x() >= x() && rect.right() <= right() && rect.y() >= y() &&
         rect.bottom() <= bottom();
}

// Rectangles that only share an edge do not intersect, and neither does anything with an empty
// one.
bool Rect::Intersects(const Rect& rect) const {
  return !(IsEmpty() || rect.IsEmpty() || rect.x() >= right() || rect.right() <= x() ||
           rect.y() >= bottom() || rect.bottom() <= y());
}

void Rect::Intersect(const Rect& rect) {
  if (!Intersects(rect)) {
    // With no overlap the old position is dropped too, so such results all compare equal.
    SetRect(0, 0, 0, 0);
    return;
  }
  // Overlap is certain from here on, so both differences below are positive: 0 to 10 with 5 to 15
  // gives left 5, right 10, width 5.
  const int left = std::max(x(), rect.x());
  const int top = std::max(y(), rect.y());
  const int new_right = std::min(right(), rect.right());
  const int new_bottom = std::min(bottom(), rect.bottom());
  SetRect(left, top, new_right - left, new_bottom - top);
}

Rect IntersectRects(const Rect& a, const Rect& b) {
  Rect result = a;
  result.Intersect(b);
  return result;
}

std::string Rect::ToString() const {
  return origin_.ToString() + " " + size_.ToString();
}
std::ostream& operator<<(std::ostream& os, const Rect& rect) {
  return os << rect.ToString();
}

int SizeBound::value() const {
  // Reading an empty optional is undefined, so the check stops the program first; min_of() needs
  // no such precondition.
  CHECK(is_bounded()) << "value() of an unbounded size bound";
  return *bound_;
}

std::string SizeBound::ToString() const {
  return is_bounded() ? std::to_string(*bound_) : "_";
}

std::string SizeBounds::ToString() const {
  return width_.ToString() + " x " + height_.ToString();
}
std::ostream& operator<<(std::ostream& os, const SizeBounds& bounds) {
  return os << bounds.ToString();
}

}  // namespace gfx
