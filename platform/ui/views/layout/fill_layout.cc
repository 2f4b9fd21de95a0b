/*
 * Gives the included children one shared rectangle, the host's area less its insets, so they
 * overlap. An unbounded axis takes its size from the children instead, which is how the preferred
 * size comes about.
 */
#include "ui/views/layout/fill_layout.h"

#include <algorithm>

#include "ui/views/view.h"

namespace views {

FillLayout::FillLayout() = default;
FillLayout::~FillLayout() = default;

ProposedLayout FillLayout::CalculateProposedLayout(const SizeBounds& size_bounds) const {
  const View* host = host_view();
  const gfx::Insets insets = host->GetInsets();
  ProposedLayout layout;
  gfx::Size preferred;
  for (View* child : host->children()) {
    // Width and height grow separately: children of 10 by 40 and 30 by 20 give 30 by 40.
    if (IsChildIncludedInLayout(child))
      preferred.SetToMax(child->GetPreferredSize());
  }
  preferred.Enlarge(insets.width(), insets.height());
  layout.host_size = gfx::Size(
      size_bounds.width().is_bounded() ? size_bounds.width().value() : preferred.width(),
      size_bounds.height().is_bounded() ? size_bounds.height().value() : preferred.height());
  gfx::Rect contents(layout.host_size);
  contents.Inset(insets);
  for (View* child : host->children()) {
    const bool included = IsChildIncludedInLayout(child);
    // Excluded children get an entry too, marked not visible and with empty bounds.
    layout.child_layouts.push_back(
        ChildLayout{child, included, included ? contents : gfx::Rect(), SizeBounds(contents.size())});
  }
  return layout;
}

}  // namespace views
