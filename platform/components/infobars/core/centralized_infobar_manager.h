// Copyright The Vorn Authors.

#ifndef COMPONENTS_INFOBARS_CORE_CENTRALIZED_INFOBAR_MANAGER_H_
#define COMPONENTS_INFOBARS_CORE_CENTRALIZED_INFOBAR_MANAGER_H_

#include <stddef.h>

#include <memory>
#include <set>
#include <vector>

#include "components/infobars/core/infobar_delegate.h"

namespace infobars {

// The browser-wide manager that shows some kinds of bar outside any one
// tab (in every window). Which kinds it takes over is the platform's
// choice; none unless told.
class CentralizedInfoBarManager {
 public:
  static CentralizedInfoBarManager* GetInstance();

  CentralizedInfoBarManager();
  CentralizedInfoBarManager(const CentralizedInfoBarManager&) = delete;
  CentralizedInfoBarManager& operator=(const CentralizedInfoBarManager&) =
      delete;
  ~CentralizedInfoBarManager();

  bool HandlesInfoBar(InfoBarDelegate::InfoBarIdentifier identifier) const;
  void SetHandlesInfoBar(InfoBarDelegate::InfoBarIdentifier identifier,
                         bool handles);

  void ShowInfoBar(std::unique_ptr<InfoBarDelegate> delegate);
  size_t CountInfoBars(InfoBarDelegate::InfoBarIdentifier identifier) const;
  void Reset();

 private:
  std::set<InfoBarDelegate::InfoBarIdentifier> handled_;
  std::vector<std::unique_ptr<InfoBarDelegate>> shown_;
};

}  // namespace infobars

#endif  // COMPONENTS_INFOBARS_CORE_CENTRALIZED_INFOBAR_MANAGER_H_
