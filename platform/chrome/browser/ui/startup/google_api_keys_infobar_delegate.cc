// Copyright The Vorn Authors.

#include "chrome/browser/ui/startup/google_api_keys_infobar_delegate.h"

#include "components/infobars/content/content_infobar_manager.h"

// static
std::unique_ptr<GoogleApiKeysInfoBarDelegate>
GoogleApiKeysInfoBarDelegate::Make() {
  // Separate from Create() so that the centralized manager can be handed a delegate without a
  // tab's manager.
  return std::make_unique<GoogleApiKeysInfoBarDelegate>();
}

// static
void GoogleApiKeysInfoBarDelegate::Create(
    infobars::ContentInfoBarManager* infobar_manager) {
  // Without a manager no delegate is made.
  if (infobar_manager)
    infobar_manager->AddInfoBar(Make());
}

infobars::InfoBarDelegate::InfoBarIdentifier
GoogleApiKeysInfoBarDelegate::GetIdentifier() const {
  // The same identifier that AddInfoBarsIfNecessary() asks the centralized manager about.
  return MISSING_API_KEYS_INFOBAR_DELEGATE;
}

std::u16string GoogleApiKeysInfoBarDelegate::GetMessageText() const {
  return u"Google API keys are missing. Some functionality will be disabled.";
}
