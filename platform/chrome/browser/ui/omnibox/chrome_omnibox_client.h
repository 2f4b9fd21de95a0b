// Copyright The Vorn Authors.

#ifndef CHROME_BROWSER_UI_OMNIBOX_CHROME_OMNIBOX_CLIENT_H_
#define CHROME_BROWSER_UI_OMNIBOX_CHROME_OMNIBOX_CLIENT_H_

#include "components/omnibox/browser/aim_eligibility_service.h"
#include "components/omnibox/browser/omnibox_client.h"

class Profile;

// The omnibox client of a browser window: the window's profile's services.
class ChromeOmniboxClient : public OmniboxClient {
 public:
  explicit ChromeOmniboxClient(Profile* profile);
  ~ChromeOmniboxClient() override;

  // OmniboxClient:
  TemplateURLService* GetTemplateURLService() override;
  AimEligibilityService* GetAimEligibilityService() override;

 private:
  Profile* const profile_;
  AimEligibilityService aim_eligibility_service_;
};

#endif  // CHROME_BROWSER_UI_OMNIBOX_CHROME_OMNIBOX_CLIENT_H_
