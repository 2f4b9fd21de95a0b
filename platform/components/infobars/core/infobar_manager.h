// Copyright The Vorn Authors.

#ifndef COMPONENTS_INFOBARS_CORE_INFOBAR_MANAGER_H_
#define COMPONENTS_INFOBARS_CORE_INFOBAR_MANAGER_H_

#include <stddef.h>

#include <memory>
#include <vector>

#include "components/infobars/core/infobar_delegate.h"

namespace infobars {

// The infobars of one tab, in the order they were added.
class InfoBarManager {
 public:
  InfoBarManager();
  InfoBarManager(const InfoBarManager&) = delete;
  InfoBarManager& operator=(const InfoBarManager&) = delete;
  virtual ~InfoBarManager();

  // Shows |delegate|'s bar; returns it (owned by the manager), or null when
  // |delegate| is null.
  InfoBarDelegate* AddInfoBar(std::unique_ptr<InfoBarDelegate> delegate);
  void RemoveAllInfoBars();

  size_t infobar_count() const { return infobars_.size(); }
  InfoBarDelegate* infobar_at(size_t index) const {
    return infobars_[index].get();
  }
  // How many of the shown bars have |identifier|.
  size_t CountInfoBars(InfoBarDelegate::InfoBarIdentifier identifier) const;

 private:
  std::vector<std::unique_ptr<InfoBarDelegate>> infobars_;
};

}  // namespace infobars

#endif  // COMPONENTS_INFOBARS_CORE_INFOBAR_MANAGER_H_
