/*
 * Lays the host's included children out in one row or column and hands spare main-axis space to
 * those with flex. Setters store a value and invalidate the host; CalculateProposedLayout reads
 * the values later and returns bounds without moving a view. It works in main and cross terms and
 * converts to x, y, width and height through one set of accessors. A first pass measures the
 * children and sums their sizes, and a second needs those sums to place them.
 */
#include "ui/views/layout/box_layout.h"

#include <algorithm>
#include <vector>

#include "ui/views/view.h"

namespace views {
namespace {

// Main/cross accessors for one orientation.
struct Axes {
  bool vertical;
  int Main(const gfx::Size& s) const { return vertical ? s.height() : s.width(); }
  int Cross(const gfx::Size& s) const { return vertical ? s.width() : s.height(); }
  int MainStart(const gfx::Insets& i) const { return vertical ? i.top() : i.left(); }
  int CrossStart(const gfx::Insets& i) const { return vertical ? i.left() : i.top(); }
  int MainTotal(const gfx::Insets& i) const { return vertical ? i.height() : i.width(); }
  int CrossTotal(const gfx::Insets& i) const { return vertical ? i.width() : i.height(); }
  const SizeBound& MainBound(const SizeBounds& b) const { return vertical ? b.height() : b.width(); }
  const SizeBound& CrossBound(const SizeBounds& b) const {
    return vertical ? b.width() : b.height();
  }
  // With vertical set, MakeRect(10, 4, 20, 50) gives x 4, y 10, width 50 and height 20; otherwise
  // x 10, y 4, width 20 and height 50.
  gfx::Rect MakeRect(int main, int cross, int main_size, int cross_size) const {
    return vertical ? gfx::Rect(cross, main, cross_size, main_size)
                    : gfx::Rect(main, cross, main_size, cross_size);
  }
  gfx::Size MakeSize(int main, int cross) const {
    return vertical ? gfx::Size(cross, main) : gfx::Size(main, cross);
  }
};

}  // namespace

BoxLayout::BoxLayout(Orientation orientation,
                     const gfx::Insets& inside_border_insets,
                     int between_child_spacing)
    : orientation_(orientation),
      inside_border_insets_(inside_border_insets),
      between_child_spacing_(between_child_spacing) {}

BoxLayout::~BoxLayout() = default;

void BoxLayout::Changed() {
  // Without a host there is nothing to invalidate, and the stored values are read at the first
  // layout.
  if (host_view())
    host_view()->InvalidateLayout();
}

void BoxLayout::SetOrientation(Orientation orientation) {
  orientation_ = orientation;
  Changed();
}

void BoxLayout::SetInsideBorderInsets(const gfx::Insets& insets) {
  inside_border_insets_ = insets;
  Changed();
}

void BoxLayout::SetBetweenChildSpacing(int spacing) {
  between_child_spacing_ = spacing;
  Changed();
}

void BoxLayout::SetMainAxisAlignment(MainAxisAlignment alignment) {
  main_axis_alignment_ = alignment;
  Changed();
}

void BoxLayout::SetCrossAxisAlignment(CrossAxisAlignment alignment) {
  cross_axis_alignment_ = alignment;
  Changed();
}

void BoxLayout::SetMinimumCrossAxisSize(int size) {
  minimum_cross_axis_size_ = size;
  Changed();
}

// A negative flex is stored as 0. An entry with flex 0 differs from no entry: it keeps the default
// flex from applying to the view.
void BoxLayout::SetFlexForView(const View* view, int flex, bool use_min_size) {
  flex_map_[view] = Flex{std::max(0, flex), use_min_size};
  Changed();
}

void BoxLayout::ClearFlexForView(const View* view) {
  flex_map_.erase(view);
  Changed();
}

int BoxLayout::GetFlexForView(const View* view) const {
  auto it = flex_map_.find(view);
  return it == flex_map_.end() ? default_flex_ : it->second.flex;
}

void BoxLayout::SetDefaultFlex(int default_flex) {
  default_flex_ = std::max(0, default_flex);
  Changed();
}

// The map is keyed by pointer, so an entry left behind could apply to a later view allocated at
// the same address.
void BoxLayout::ViewRemoved(View* host, View* view) {
  flex_map_.erase(view);
}

ProposedLayout BoxLayout::CalculateProposedLayout(const SizeBounds& size_bounds) const {
  const Axes axes{orientation_ == Orientation::kVertical};
  const View* host = host_view();
  const gfx::Insets insets = host->GetInsets() + inside_border_insets_;

  struct Item {
    View* view;
    int main;
    int cross;
    int flex;
    bool use_min_size;
  };
  std::vector<Item> items;
  ProposedLayout layout;

  // Cross space for the children: the bound, else the widest child.
  int max_cross = minimum_cross_axis_size_;
  for (View* child : host->children()) {
    if (IsChildIncludedInLayout(child))
      max_cross = std::max(max_cross, axes.Cross(child->GetPreferredSize()));
  }
  const SizeBound& cross_bound = axes.CrossBound(size_bounds);
  // Insets larger than the bound give 0 rather than a negative size. A bound of 100 with insets
  // totalling 20 leaves 80.
  const int cross_available = cross_bound.is_bounded()
                                  ? std::max(0, cross_bound.value() - axes.CrossTotal(insets))
                                  : max_cross;

  int total_main = 0;
  int total_flex = 0;
  for (View* child : host->children()) {
    if (!IsChildIncludedInLayout(child))
      continue;
    const gfx::Size preferred = child->GetPreferredSize();
    int cross = cross_axis_alignment_ == CrossAxisAlignment::kStretch
                    ? cross_available
                    : std::min(axes.Cross(preferred), cross_available);
    // In a column the height may depend on the width, as with wrapped text, so cross has to be
    // settled first.
    int main = axes.vertical ? child->GetHeightForWidth(cross) : axes.Main(preferred);
    auto flex_it = flex_map_.find(child);
    const int flex = flex_it == flex_map_.end() ? default_flex_ : flex_it->second.flex;
    const bool use_min_size = flex_it != flex_map_.end() && flex_it->second.use_min_size;
    // Spacing goes between included children only: three of 20 with spacing 5 total 70.
    if (!items.empty())
      total_main += between_child_spacing_;
    total_main += main;
    total_flex += flex;
    items.push_back({child, main, cross, flex, use_min_size});
  }

  const SizeBound& main_bound = axes.MainBound(size_bounds);
  const int main_available = main_bound.is_bounded()
                                 ? std::max(0, main_bound.value() - axes.MainTotal(insets))
                                 : total_main;
  // Zero when the main axis is unbounded, and negative when the children do not fit, in which case
  // those with flex shrink.
  const int free_space = main_available - total_main;

  int main_position = axes.MainStart(insets);
  // Flexible children take up the spare space themselves, so alignment applies only when none has
  // flex. Children that overflow begin at the leading edge.
  if (total_flex == 0 && free_space > 0) {
    if (main_axis_alignment_ == MainAxisAlignment::kCenter)
      main_position += free_space / 2;
    else if (main_axis_alignment_ == MainAxisAlignment::kEnd)
      main_position += free_space;
  }

  // Flex shares are rounded on the running sum so they add up exactly.
  int flex_so_far = 0;
  int given_so_far = 0;
  for (Item& item : items) {
    if (total_flex > 0 && item.flex > 0 && free_space != 0) {
      flex_so_far += item.flex;
      // With 10 to share among three children of flex 1, due runs 3, 6, 10 and the extras are 3, 3
      // and 4. The 64-bit product keeps a large space times flex from overflowing an int.
      const int due = static_cast<int>(static_cast<int64_t>(free_space) * flex_so_far / total_flex);
      const int extra = due - given_so_far;
      given_so_far = due;
      int floor = 0;
      if (item.use_min_size)
        floor = axes.Main(item.view->GetMinimumSize());
      // The floor matters when extra is negative: a child shrinks no further than its minimum
      // size, or 0 without use_min_size. given_so_far counts the share due, so a child held at its
      // floor does not change its siblings' shares.
      item.main = std::max(floor, item.main + extra);
    }
    int cross_offset = 0;
    switch (cross_axis_alignment_) {
      case CrossAxisAlignment::kStretch:
      case CrossAxisAlignment::kStart:
        break;
      case CrossAxisAlignment::kCenter:
        // Not negative, since cross was capped at cross_available. With 80 available and a child
        // of 31 the offset is 24, and the odd pixel falls on the far side.
        cross_offset = (cross_available - item.cross) / 2;
        break;
      case CrossAxisAlignment::kEnd:
        cross_offset = cross_available - item.cross;
        break;
    }
    ChildLayout child_layout;
    child_layout.child_view = item.view;
    child_layout.visible = true;
    child_layout.bounds = axes.MakeRect(main_position, axes.CrossStart(insets) + cross_offset,
                                        item.main, item.cross);
    child_layout.available_size = SizeBounds(axes.vertical ? SizeBound(cross_available)
                                                           : SizeBound(main_available),
                                             axes.vertical ? SizeBound(main_available)
                                                           : SizeBound(cross_available));
    layout.child_layouts.push_back(child_layout);
    main_position += item.main + between_child_spacing_;
  }

  // Children outside the layout are listed hidden.
  for (View* child : host->children()) {
    if (!IsChildIncludedInLayout(child)) {
      ChildLayout hidden;
      hidden.child_view = child;
      hidden.visible = false;
      layout.child_layouts.push_back(hidden);
    }
  }

  const gfx::Size preferred =
      axes.MakeSize(total_main + axes.MainTotal(insets), max_cross + axes.CrossTotal(insets));
  // A bounded axis reports the bound itself, even if the children need more. An unbounded one
  // reports the size measured before flex, with spacing and insets.
  layout.host_size = gfx::Size(
      size_bounds.width().is_bounded() ? size_bounds.width().value() : preferred.width(),
      size_bounds.height().is_bounded() ? size_bounds.height().value() : preferred.height());
  return layout;
}

}  // namespace views
