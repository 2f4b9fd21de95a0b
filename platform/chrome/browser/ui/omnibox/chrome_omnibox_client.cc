// Copyright The Vorn Authors.

#include "chrome/browser/ui/omnibox/chrome_omnibox_client.h"

#include "chrome/browser/search_engines/template_url_service_factory.h"

// The profile is not owned and must outlive this client.
ChromeOmniboxClient::ChromeOmniboxClient(Profile* profile) : profile_(profile) {}

ChromeOmniboxClient::~ChromeOmniboxClient() = default;

TemplateURLService* ChromeOmniboxClient::GetTemplateURLService() {
  // Looked up on each call, not cached.
  return TemplateURLServiceFactory::GetForProfile(profile_);
}

AimEligibilityService* ChromeOmniboxClient::GetAimEligibilityService() {
  // Points at a member, so the result is valid only while this client lives.
  return &aim_eligibility_service_;
}
