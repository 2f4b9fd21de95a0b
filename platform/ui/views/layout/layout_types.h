#ifndef UI_VIEWS_LAYOUT_LAYOUT_TYPES_H_
#define UI_VIEWS_LAYOUT_LAYOUT_TYPES_H_

#include "ui/gfx/geometry/size_bounds.h"

namespace views {

using SizeBound = gfx::SizeBound;
using SizeBounds = gfx::SizeBounds;

enum class LayoutOrientation {
  kHorizontal,
  kVertical,
};

// Where a child sits on an axis of its parent's layout.
enum class LayoutAlignment {
  kStart,
  kCenter,
  kEnd,
  kStretch,
  kBaseline,
};

}  // namespace views

#endif  // UI_VIEWS_LAYOUT_LAYOUT_TYPES_H_
