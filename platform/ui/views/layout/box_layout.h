#ifndef UI_VIEWS_LAYOUT_BOX_LAYOUT_H_
#define UI_VIEWS_LAYOUT_BOX_LAYOUT_H_

#include <map>

#include "ui/gfx/geometry/insets.h"
#include "ui/views/layout/layout_manager_base.h"
#include "ui/views/layout/layout_types.h"

namespace views {

// Lays the visible children out in one row or column at their preferred
// main-axis sizes, separated by a fixed spacing, inside fixed insets. Free
// main-axis space goes to children with a flex (in proportion to it); with
// none, the main-axis alignment places the group.
class BoxLayout : public LayoutManagerBase {
 public:
  using Orientation = LayoutOrientation;

  enum class MainAxisAlignment { kStart, kCenter, kEnd };
  enum class CrossAxisAlignment { kStretch, kStart, kCenter, kEnd };

  explicit BoxLayout(Orientation orientation = Orientation::kHorizontal,
                     const gfx::Insets& inside_border_insets = gfx::Insets(),
                     int between_child_spacing = 0);
  ~BoxLayout() override;

  void SetOrientation(Orientation orientation);
  Orientation GetOrientation() const { return orientation_; }
  void SetInsideBorderInsets(const gfx::Insets& insets);
  void set_inside_border_insets(const gfx::Insets& insets) { SetInsideBorderInsets(insets); }
  const gfx::Insets& GetInsideBorderInsets() const { return inside_border_insets_; }
  void SetBetweenChildSpacing(int spacing);
  int GetBetweenChildSpacing() const { return between_child_spacing_; }
  void SetMainAxisAlignment(MainAxisAlignment alignment);
  void set_main_axis_alignment(MainAxisAlignment alignment) { SetMainAxisAlignment(alignment); }
  MainAxisAlignment GetMainAxisAlignment() const { return main_axis_alignment_; }
  void SetCrossAxisAlignment(CrossAxisAlignment alignment);
  void set_cross_axis_alignment(CrossAxisAlignment alignment) { SetCrossAxisAlignment(alignment); }
  CrossAxisAlignment GetCrossAxisAlignment() const { return cross_axis_alignment_; }
  void SetMinimumCrossAxisSize(int size);

  // |view| takes a share |flex| of the free main-axis space. When shrinking,
  // |use_min_size| stops it at its minimum size instead of 0.
  void SetFlexForView(const View* view, int flex, bool use_min_size = false);
  void ClearFlexForView(const View* view);
  int GetFlexForView(const View* view) const;
  void SetDefaultFlex(int default_flex);

  // LayoutManager:
  void ViewRemoved(View* host, View* view) override;

 protected:
  ProposedLayout CalculateProposedLayout(const SizeBounds& size_bounds) const override;

 private:
  struct Flex {
    int flex = 0;
    bool use_min_size = false;
  };

  void Changed();

  Orientation orientation_;
  gfx::Insets inside_border_insets_;
  int between_child_spacing_;
  MainAxisAlignment main_axis_alignment_ = MainAxisAlignment::kStart;
  CrossAxisAlignment cross_axis_alignment_ = CrossAxisAlignment::kStretch;
  int minimum_cross_axis_size_ = 0;
  int default_flex_ = 0;
  std::map<const View*, Flex> flex_map_;
};

}  // namespace views

#endif  // UI_VIEWS_LAYOUT_BOX_LAYOUT_H_
