// Copyright The Vorn Authors.

#include "chrome/browser/search_engines/template_url_service_factory.h"

#include <memory>

#include "base/supports_user_data.h"
#include "chrome/browser/profiles/profile.h"
#include "components/search_engines/template_url_service.h"

namespace {

const char kUserDataKey[] = "TemplateURLService";

// User data must derive from Data, so the service is wrapped and lives exactly as long as its
// holder.
struct ServiceHolder : public base::SupportsUserData::Data {
  TemplateURLService service;
};

}  // namespace

// static
TemplateURLService* TemplateURLServiceFactory::GetForProfile(Profile* profile) {
  if (!profile)
    return nullptr;
  // An off-the-record profile resolves to its regular one here, so both share a single service.
  Profile* original = profile->GetOriginalProfile();
  auto* holder = static_cast<ServiceHolder*>(original->GetUserData(kUserDataKey));
  if (!holder) {
    auto owned = std::make_unique<ServiceHolder>();
    holder = owned.get();
    // The profile takes ownership; callers of this function get a borrowed pointer.
    original->SetUserData(kUserDataKey, std::move(owned));
  }
  return &holder->service;
}
