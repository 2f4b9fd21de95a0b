// Copyright The Vorn Authors.

#include "components/infobars/core/centralized_infobar_manager.h"

#include <utility>

#include "base/no_destructor.h"

namespace infobars {

// static
CentralizedInfoBarManager* CentralizedInfoBarManager::GetInstance() {
  // Built on the first call and never destroyed, so the pointer stays valid until the process
  // ends.
  static base::NoDestructor<CentralizedInfoBarManager> instance;
  return instance.get();
}

CentralizedInfoBarManager::CentralizedInfoBarManager() = default;
CentralizedInfoBarManager::~CentralizedInfoBarManager() = default;

bool CentralizedInfoBarManager::HandlesInfoBar(
    InfoBarDelegate::InfoBarIdentifier identifier) const {
  return handled_.count(identifier) > 0;
}

// Repeating a call changes nothing: the set holds a kind once, and erasing an absent one is
// harmless.
void CentralizedInfoBarManager::SetHandlesInfoBar(
    InfoBarDelegate::InfoBarIdentifier identifier,
    bool handles) {
  if (handles)
    handled_.insert(identifier);
  else
    handled_.erase(identifier);
}

// Takes ownership and ignores null. The kind is not compared with |handled_| here.
void CentralizedInfoBarManager::ShowInfoBar(
    std::unique_ptr<InfoBarDelegate> delegate) {
  if (delegate)
    shown_.push_back(std::move(delegate));
}

size_t CentralizedInfoBarManager::CountInfoBars(
    InfoBarDelegate::InfoBarIdentifier identifier) const {
  size_t count = 0;
  for (const auto& infobar : shown_)
    count += infobar->GetIdentifier() == identifier;
  return count;
}

// Forgets the handled kinds as well as destroying the bars, since the shared instance would
// otherwise carry both along.
void CentralizedInfoBarManager::Reset() {
  handled_.clear();
  shown_.clear();
}

}  // namespace infobars
