#ifndef UI_VIEWS_LAYOUT_LAYOUT_MANAGER_BASE_H_
#define UI_VIEWS_LAYOUT_LAYOUT_MANAGER_BASE_H_

#include "ui/views/layout/layout_manager.h"
#include "ui/views/layout/proposed_layout.h"

namespace views {

// A layout manager that computes a ProposedLayout for a size and applies it:
// each child of the layout is shown or hidden and given its bounds.
class LayoutManagerBase : public LayoutManager {
 public:
  ~LayoutManagerBase() override;

  View* host_view() const { return host_view_; }

  // The layout for a host of |host_size|.
  ProposedLayout GetProposedLayout(const gfx::Size& host_size) const;

  // LayoutManager:
  void Installed(View* host) override;
  void Layout(View* host) override;
  gfx::Size GetPreferredSize(const View* host) const override;
  gfx::Size GetPreferredSize(const View* host, const SizeBounds& available_size) const override;
  gfx::Size GetMinimumSize(const View* host) const override;
  int GetPreferredHeightForWidth(const View* host, int width) const override;

 protected:
  LayoutManagerBase();

  virtual ProposedLayout CalculateProposedLayout(const SizeBounds& size_bounds) const = 0;
  // Children that take part: the visible ones.
  bool IsChildIncludedInLayout(const View* child) const;
  void ApplyLayout(const ProposedLayout& layout);

 private:
  View* host_view_ = nullptr;
};

}  // namespace views

#endif  // UI_VIEWS_LAYOUT_LAYOUT_MANAGER_BASE_H_
