/*
 * Holds a distance for each side of a rectangle, which Rect::Inset subtracts from its edges.
 * Values are built either from one number or through the named factories, which chain the setters
 * on a default object. Nothing is clamped, so a side may be negative.
 */
#ifndef UI_GFX_GEOMETRY_INSETS_H_
#define UI_GFX_GEOMETRY_INSETS_H_

#include <ostream>
#include <string>

namespace gfx {

class Insets {
 public:
  constexpr Insets() = default;
  constexpr explicit Insets(int all) : top_(all), left_(all), bottom_(all), right_(all) {}

  static constexpr Insets TLBR(int top, int left, int bottom, int right) {
    return Insets().set_top(top).set_left(left).set_bottom(bottom).set_right(right);
  }
  // VH(4, 8) puts 4 on top and bottom and 8 on left and right, so height() is 8 and width() is 16.
  static constexpr Insets VH(int vertical, int horizontal) {
    return TLBR(vertical, horizontal, vertical, horizontal);
  }

  constexpr int top() const { return top_; }
  constexpr int left() const { return left_; }
  constexpr int bottom() const { return bottom_; }
  constexpr int right() const { return right_; }
  constexpr int width() const { return left_ + right_; }
  constexpr int height() const { return top_ + bottom_; }
  // Tests the sum for each axis, not each side, so left 5 with right -5 counts as empty.
  constexpr bool IsEmpty() const { return width() == 0 && height() == 0; }

  // The setters return the object itself so that calls can be chained, which TLBR relies on.
  constexpr Insets& set_top(int top) {
    top_ = top;
    return *this;
  }
  constexpr Insets& set_left(int left) {
    left_ = left;
    return *this;
  }
  constexpr Insets& set_bottom(int bottom) {
    bottom_ = bottom;
    return *this;
  }
  constexpr Insets& set_right(int right) {
    right_ = right;
    return *this;
  }

  constexpr Insets operator+(const Insets& o) const {
    return TLBR(top_ + o.top_, left_ + o.left_, bottom_ + o.bottom_, right_ + o.right_);
  }
  constexpr bool operator==(const Insets& other) const = default;

  std::string ToString() const;

 private:
  int top_ = 0;
  int left_ = 0;
  int bottom_ = 0;
  int right_ = 0;
};

std::ostream& operator<<(std::ostream& os, const Insets& insets);

}  // namespace gfx

#endif  // UI_GFX_GEOMETRY_INSETS_H_
