// Copyright The Vorn Authors.

#ifndef COMPONENTS_INFOBARS_CONTENT_CONTENT_INFOBAR_MANAGER_H_
#define COMPONENTS_INFOBARS_CONTENT_CONTENT_INFOBAR_MANAGER_H_

#include "components/infobars/core/infobar_manager.h"

namespace content {
class WebContents;
}

namespace infobars {

// The infobar manager of a tab, kept with its WebContents.
class ContentInfoBarManager : public InfoBarManager {
 public:
  // The tab's manager, made on first use.
  static ContentInfoBarManager* FromWebContents(
      content::WebContents* web_contents);

  ContentInfoBarManager();
  ~ContentInfoBarManager() override;
};

}  // namespace infobars

#endif  // COMPONENTS_INFOBARS_CONTENT_CONTENT_INFOBAR_MANAGER_H_
