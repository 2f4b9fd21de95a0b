#ifndef UI_VIEWS_LAYOUT_FILL_LAYOUT_H_
#define UI_VIEWS_LAYOUT_FILL_LAYOUT_H_

#include "ui/views/layout/layout_manager_base.h"

namespace views {

// Gives every visible child the host's contents bounds.
class FillLayout : public LayoutManagerBase {
 public:
  FillLayout();
  ~FillLayout() override;

 protected:
  ProposedLayout CalculateProposedLayout(const SizeBounds& size_bounds) const override;
};

}  // namespace views

#endif  // UI_VIEWS_LAYOUT_FILL_LAYOUT_H_
