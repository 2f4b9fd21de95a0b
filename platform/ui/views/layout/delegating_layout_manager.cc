/*
 * Passes each layout calculation on to a delegate held by raw pointer, so the delegate must stay
 * alive while layouts are computed.
 */
#include "ui/views/layout/delegating_layout_manager.h"

namespace views {

DelegatingLayoutManager::DelegatingLayoutManager(LayoutDelegate* layout_delegate)
    : layout_delegate_(layout_delegate) {}

DelegatingLayoutManager::~DelegatingLayoutManager() = default;

ProposedLayout DelegatingLayoutManager::CalculateProposedLayout(
    const SizeBounds& size_bounds) const {
  return layout_delegate_->CalculateProposedLayout(size_bounds);
}

}  // namespace views
