/*
 * Places children along one axis and shares spare room by weight. The calculation first measures
 * the included children, summing main sizes, gaps and weights, then walks them again to widen the
 * weighted ones and fix each position. The same code answers size queries: on an unbounded axis
 * the available space is the children's own total, so nothing is left to share. The setters return
 * the layout for chaining and invalidate the host once there is one.
 */
#include "ui/views/layout/flex_layout.h"

#include <algorithm>
#include <vector>

#include "ui/views/view.h"
#include "ui/views/view_class_properties.h"

namespace views {

// Returns a changed copy and leaves this object as it was, so a dropped result has no effect.
// Negative weights become 0, which means no share of the free space.
FlexSpecification FlexSpecification::WithWeight(int weight) const {
  FlexSpecification spec = *this;
  spec.weight_ = std::max(0, weight);
  return spec;
}

FlexLayout::FlexLayout() = default;
FlexLayout::~FlexLayout() = default;

FlexLayout& FlexLayout::SetOrientation(LayoutOrientation orientation) {
  orientation_ = orientation;
  // There is no host until the manager is installed, so properties can also be set before that.
  if (host_view())
    host_view()->InvalidateLayout();
  return *this;
}

FlexLayout& FlexLayout::SetMainAxisAlignment(LayoutAlignment alignment) {
  main_axis_alignment_ = alignment;
  if (host_view())
    host_view()->InvalidateLayout();
  return *this;
}

FlexLayout& FlexLayout::SetCrossAxisAlignment(LayoutAlignment alignment) {
  cross_axis_alignment_ = alignment;
  if (host_view())
    host_view()->InvalidateLayout();
  return *this;
}

FlexLayout& FlexLayout::SetInteriorMargin(const gfx::Insets& interior_margin) {
  interior_margin_ = interior_margin;
  if (host_view())
    host_view()->InvalidateLayout();
  return *this;
}

FlexLayout& FlexLayout::SetBetweenChildSpacing(int spacing) {
  between_child_spacing_ = spacing;
  if (host_view())
    host_view()->InvalidateLayout();
  return *this;
}

// Needs an installed host, since the host is read without a null check. Main and cross sizes are
// picked through the two lambdas, so one body serves both orientations.
ProposedLayout FlexLayout::CalculateProposedLayout(const SizeBounds& size_bounds) const {
  const bool vertical = orientation_ == LayoutOrientation::kVertical;
  auto main_of = [vertical](const gfx::Size& s) { return vertical ? s.height() : s.width(); };
  auto cross_of = [vertical](const gfx::Size& s) { return vertical ? s.width() : s.height(); };
  const View* host = host_view();
  const gfx::Insets insets = host->GetInsets() + interior_margin_;
  const int main_insets = vertical ? insets.height() : insets.width();
  const int cross_insets = vertical ? insets.width() : insets.height();

  struct Item {
    View* view;
    int main;
    int cross;
    int weight;
  };
  std::vector<Item> items;
  int total_main = 0;
  int total_weight = 0;
  int max_cross = 0;
  for (View* child : host->children()) {
    if (!IsChildIncludedInLayout(child))
      continue;
    const gfx::Size preferred = child->GetPreferredSize();
    // A child without the property gets weight 0 and keeps its preferred size, whereas a default
    // specification counts as 1.
    const FlexSpecification* flex = child->GetProperty(kFlexBehaviorKey);
    const int weight = flex ? flex->weight() : 0;
    // The gap goes before each included child except the first, so hidden children leave no double
    // gap.
    if (!items.empty())
      total_main += between_child_spacing_;
    total_main += main_of(preferred);
    total_weight += weight;
    max_cross = std::max(max_cross, cross_of(preferred));
    items.push_back({child, main_of(preferred), cross_of(preferred), weight});
  }

  const SizeBound& main_bound = vertical ? size_bounds.height() : size_bounds.width();
  const SizeBound& cross_bound = vertical ? size_bounds.width() : size_bounds.height();
  const int main_available =
      main_bound.is_bounded() ? std::max(0, main_bound.value() - main_insets) : total_main;
  const int cross_available =
      cross_bound.is_bounded() ? std::max(0, cross_bound.value() - cross_insets) : max_cross;
  // Negative when the children don't fit. Nothing shrinks on the main axis then: the group starts
  // at the leading inset and runs past the far end.
  const int free_space = main_available - total_main;

  int position = vertical ? insets.top() : insets.left();
  // Alignment matters only without weights, because weighted children use up the free space
  // themselves.
  if (total_weight == 0 && free_space > 0) {
    if (main_axis_alignment_ == LayoutAlignment::kCenter)
      position += free_space / 2;
    else if (main_axis_alignment_ == LayoutAlignment::kEnd)
      position += free_space;
  }

  ProposedLayout layout;
  int weight_so_far = 0;
  int given_so_far = 0;
  for (Item& item : items) {
    if (total_weight > 0 && item.weight > 0 && free_space > 0) {
      weight_so_far += item.weight;
      // Shares are differences of running totals, so rounding never loses a pixel. With 100 free
      // and three weights of 1, the totals are 33, 66 and 100, giving 33, 33 and 34.
      const int due = free_space * weight_so_far / total_weight;
      item.main += due - given_so_far;
      given_so_far = due;
    }
    const LayoutAlignment* own = item.view->GetProperty(kCrossAxisAlignmentKey);
    const LayoutAlignment alignment = own ? *own : cross_axis_alignment_;
    // Capping the size at the available space keeps the centre and end offsets from going
    // negative. A 28 high child in 40 is centred at offset 6.
    int cross = std::min(item.cross, cross_available);
    int cross_offset = 0;
    if (alignment == LayoutAlignment::kStretch)
      cross = cross_available;
    else if (alignment == LayoutAlignment::kCenter)
      cross_offset = (cross_available - cross) / 2;
    else if (alignment == LayoutAlignment::kEnd)
      cross_offset = cross_available - cross;
    const int cross_position = (vertical ? insets.left() : insets.top()) + cross_offset;
    ChildLayout child_layout;
    child_layout.child_view = item.view;
    child_layout.visible = true;
    child_layout.bounds = vertical ? gfx::Rect(cross_position, position, cross, item.main)
                                   : gfx::Rect(position, cross_position, item.main, cross);
    layout.child_layouts.push_back(child_layout);
    position += item.main + between_child_spacing_;
  }
  // Excluded children are appended after the placed ones, so the entries don't follow child order
  // when some are hidden.
  for (View* child : host->children()) {
    if (!IsChildIncludedInLayout(child))
      layout.child_layouts.push_back(ChildLayout{child, false, gfx::Rect(), SizeBounds()});
  }
  const int pref_main = total_main + main_insets;
  const int pref_cross = max_cross + cross_insets;
  // A bounded axis reports the bound itself, even if the children need more.
  layout.host_size =
      gfx::Size(size_bounds.width().is_bounded() ? size_bounds.width().value()
                                                 : (vertical ? pref_cross : pref_main),
                size_bounds.height().is_bounded() ? size_bounds.height().value()
                                                  : (vertical ? pref_main : pref_cross));
  return layout;
}

}  // namespace views
