// Copyright The Vorn Authors.

#ifndef CHROME_BROWSER_UI_STARTUP_GOOGLE_API_KEYS_INFOBAR_DELEGATE_H_
#define CHROME_BROWSER_UI_STARTUP_GOOGLE_API_KEYS_INFOBAR_DELEGATE_H_

#include <memory>
#include <string>

#include "components/infobars/core/infobar_delegate.h"

namespace infobars {
class ContentInfoBarManager;
}

// The bar that says the build has no Google API keys.
class GoogleApiKeysInfoBarDelegate : public infobars::InfoBarDelegate {
 public:
  static std::unique_ptr<GoogleApiKeysInfoBarDelegate> Make();
  // Shows the bar in the tab of |infobar_manager|.
  static void Create(infobars::ContentInfoBarManager* infobar_manager);

  // infobars::InfoBarDelegate:
  InfoBarIdentifier GetIdentifier() const override;
  std::u16string GetMessageText() const override;
};

#endif  // CHROME_BROWSER_UI_STARTUP_GOOGLE_API_KEYS_INFOBAR_DELEGATE_H_
