#ifndef UI_VIEWS_LAYOUT_DELEGATING_LAYOUT_MANAGER_H_
#define UI_VIEWS_LAYOUT_DELEGATING_LAYOUT_MANAGER_H_

#include "ui/views/layout/layout_manager_base.h"
#include "ui/views/layout/proposed_layout.h"

namespace views {

// A view that computes its own layout.
class LayoutDelegate {
 public:
  virtual ~LayoutDelegate() = default;
  virtual ProposedLayout CalculateProposedLayout(const SizeBounds& size_bounds) const = 0;
};

// Applies the layout that its delegate (usually the host) computes.
class DelegatingLayoutManager : public LayoutManagerBase {
 public:
  explicit DelegatingLayoutManager(LayoutDelegate* layout_delegate);
  ~DelegatingLayoutManager() override;

 protected:
  ProposedLayout CalculateProposedLayout(const SizeBounds& size_bounds) const override;

 private:
  LayoutDelegate* const layout_delegate_;
};

}  // namespace views

#endif  // UI_VIEWS_LAYOUT_DELEGATING_LAYOUT_MANAGER_H_
