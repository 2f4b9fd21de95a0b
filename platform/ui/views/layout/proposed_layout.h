#ifndef UI_VIEWS_LAYOUT_PROPOSED_LAYOUT_H_
#define UI_VIEWS_LAYOUT_PROPOSED_LAYOUT_H_

#include <vector>

#include "ui/gfx/geometry/rect.h"
#include "ui/gfx/geometry/size.h"
#include "ui/views/layout/layout_types.h"

namespace views {

class View;

// Where one child goes: whether it is shown, its bounds in the host, and the
// space it was offered.
struct ChildLayout {
  View* child_view = nullptr;
  bool visible = false;
  gfx::Rect bounds;
  SizeBounds available_size;

  bool operator==(const ChildLayout& other) const = default;
};

// A layout computed for a host size, applied by the layout manager.
struct ProposedLayout {
  ProposedLayout();
  ProposedLayout(const gfx::Size& size, const std::vector<ChildLayout>& layouts);
  ProposedLayout(const ProposedLayout&);
  ProposedLayout& operator=(const ProposedLayout&);
  ~ProposedLayout();

  // The child layout of |view|, or null.
  const ChildLayout* GetLayoutFor(const View* view) const;

  gfx::Size host_size;
  std::vector<ChildLayout> child_layouts;

  bool operator==(const ProposedLayout& other) const = default;
};

}  // namespace views

#endif  // UI_VIEWS_LAYOUT_PROPOSED_LAYOUT_H_
