// Copyright The Vorn Authors.

#include "components/infobars/core/infobar_manager.h"

#include <utility>

namespace infobars {

InfoBarManager::InfoBarManager() = default;
InfoBarManager::~InfoBarManager() = default;

// The returned pointer survives later additions: a growing vector moves the unique_ptrs, not the
// delegates they own.
InfoBarDelegate* InfoBarManager::AddInfoBar(
    std::unique_ptr<InfoBarDelegate> delegate) {
  if (!delegate)
    return nullptr;
  infobars_.push_back(std::move(delegate));
  return infobars_.back().get();
}

// Destroys the delegates, so pointers obtained from AddInfoBar or infobar_at must not be used
// afterwards.
void InfoBarManager::RemoveAllInfoBars() {
  infobars_.clear();
}

size_t InfoBarManager::CountInfoBars(
    InfoBarDelegate::InfoBarIdentifier identifier) const {
  size_t count = 0;
  for (const auto& infobar : infobars_)
    count += infobar->GetIdentifier() == identifier;
  return count;
}

}  // namespace infobars
