#ifndef UI_VIEWS_LAYOUT_FLEX_LAYOUT_H_
#define UI_VIEWS_LAYOUT_FLEX_LAYOUT_H_

#include "ui/gfx/geometry/insets.h"
#include "ui/views/layout/layout_manager_base.h"
#include "ui/views/layout/layout_types.h"

namespace views {

// How a child of a FlexLayout takes free main-axis space: a share in
// proportion to its weight. Set it with the kFlexBehaviorKey property.
class FlexSpecification {
 public:
  FlexSpecification() = default;
  FlexSpecification WithWeight(int weight) const;
  int weight() const { return weight_; }

 private:
  int weight_ = 1;
};

// Lays the visible children out along one axis in child order at their
// preferred sizes; free space goes to the children whose kFlexBehaviorKey
// property gives them a weight.
// A child's kCrossAxisAlignmentKey property overrides the layout's
// cross-axis alignment for it.
class FlexLayout : public LayoutManagerBase {
 public:
  FlexLayout();
  ~FlexLayout() override;

  FlexLayout& SetOrientation(LayoutOrientation orientation);
  LayoutOrientation orientation() const { return orientation_; }
  FlexLayout& SetMainAxisAlignment(LayoutAlignment alignment);
  FlexLayout& SetCrossAxisAlignment(LayoutAlignment alignment);
  LayoutAlignment cross_axis_alignment() const { return cross_axis_alignment_; }
  FlexLayout& SetInteriorMargin(const gfx::Insets& interior_margin);
  FlexLayout& SetBetweenChildSpacing(int spacing);

 protected:
  ProposedLayout CalculateProposedLayout(const SizeBounds& size_bounds) const override;

 private:
  LayoutOrientation orientation_ = LayoutOrientation::kHorizontal;
  LayoutAlignment main_axis_alignment_ = LayoutAlignment::kStart;
  LayoutAlignment cross_axis_alignment_ = LayoutAlignment::kStretch;
  gfx::Insets interior_margin_;
  int between_child_spacing_ = 0;
};

}  // namespace views

#endif  // UI_VIEWS_LAYOUT_FLEX_LAYOUT_H_
