/*
 * Turns one calculation supplied by subclasses into size queries and actual placement. Queries run
 * it with unbounded or partly bounded sizes and keep just the host size; a layout pass runs it
 * with the host's current size and applies the child entries.
 */
#include "ui/views/layout/layout_manager_base.h"

#include "base/check.h"
#include "ui/views/view.h"

namespace views {

LayoutManagerBase::LayoutManagerBase() = default;
LayoutManagerBase::~LayoutManagerBase() = default;

ProposedLayout LayoutManagerBase::GetProposedLayout(const gfx::Size& host_size) const {
  return CalculateProposedLayout(SizeBounds(host_size));
}

void LayoutManagerBase::Installed(View* host) {
  // A second install fails the check, even with the same host.
  CHECK(!host_view_) << "a layout manager serves one host";
  host_view_ = host;
}

void LayoutManagerBase::Layout(View* host) {
  CHECK_EQ(host, host_view_);
  ApplyLayout(GetProposedLayout(host->size()));
}

gfx::Size LayoutManagerBase::GetPreferredSize(const View* host) const {
  return CalculateProposedLayout(SizeBounds()).host_size;
}

gfx::Size LayoutManagerBase::GetPreferredSize(const View* host,
                                              const SizeBounds& available_size) const {
  return CalculateProposedLayout(available_size).host_size;
}

gfx::Size LayoutManagerBase::GetMinimumSize(const View* host) const {
  return GetPreferredSize(host);
}

int LayoutManagerBase::GetPreferredHeightForWidth(const View* host, int width) const {
  // Fixing the width and leaving the height open yields the height needed at that width.
  return CalculateProposedLayout(SizeBounds(width, SizeBound())).host_size.height();
}

bool LayoutManagerBase::IsChildIncludedInLayout(const View* child) const {
  return child->GetVisible();
}

void LayoutManagerBase::ApplyLayout(const ProposedLayout& layout) {
  for (const ChildLayout& child_layout : layout.child_layouts) {
    View* child = child_layout.child_view;
    // Skips entries for views that aren't direct children of the host.
    if (!child || child->parent() != host_view_)
      continue;
    if (child->GetVisible() != child_layout.visible)
      child->SetVisible(child_layout.visible);
    // Hidden children keep their previous bounds.
    if (child_layout.visible)
      child->SetBoundsRect(child_layout.bounds);
  }
}

}  // namespace views
