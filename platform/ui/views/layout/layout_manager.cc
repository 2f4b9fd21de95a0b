/*
 * Supplies the defaults for layout managers: notifications do nothing, and the other size queries
 * fall back on the host's plain preferred size. A subclass therefore has to provide only that
 * query and the layout pass. The members of the proposed layout type are defined here too.
 */
#include "ui/views/layout/layout_manager.h"

#include "ui/views/layout/proposed_layout.h"
#include "ui/views/view.h"

namespace views {

LayoutManager::LayoutManager() = default;
LayoutManager::~LayoutManager() = default;

void LayoutManager::Installed(View* host) {}
void LayoutManager::InvalidateLayout() {}

gfx::Size LayoutManager::GetPreferredSize(const View* host,
                                          const SizeBounds& available_size) const {
  // The available size is ignored unless a subclass overrides this.
  return GetPreferredSize(host);
}

gfx::Size LayoutManager::GetMinimumSize(const View* host) const {
  return GetPreferredSize(host);
}

int LayoutManager::GetPreferredHeightForWidth(const View* host, int width) const {
  // The width plays no part here, so content that wraps needs an override.
  return GetPreferredSize(host).height();
}

void LayoutManager::ViewAdded(View* host, View* view) {}
void LayoutManager::ViewRemoved(View* host, View* view) {}
void LayoutManager::ViewVisibilitySet(View* host,
                                      View* view,
                                      bool old_visibility,
                                      bool new_visibility) {}

ProposedLayout::ProposedLayout() = default;
ProposedLayout::ProposedLayout(const gfx::Size& size, const std::vector<ChildLayout>& layouts)
    : host_size(size), child_layouts(layouts) {}
ProposedLayout::ProposedLayout(const ProposedLayout&) = default;
ProposedLayout& ProposedLayout::operator=(const ProposedLayout&) = default;
ProposedLayout::~ProposedLayout() = default;

// Searches linearly and returns null for a view without an entry. The pointer leads into the
// vector, so it is valid only while this object lives and its entries aren't changed.
const ChildLayout* ProposedLayout::GetLayoutFor(const View* view) const {
  for (const ChildLayout& layout : child_layouts) {
    if (layout.child_view == view)
      return &layout;
  }
  return nullptr;
}

}  // namespace views
