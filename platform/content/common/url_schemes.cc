// Copyright The Vorn Authors.

#include "content/common/url_schemes.h"

#include <string>
#include <vector>

#include "content/public/common/content_client.h"
#include "base/no_destructor.h"
#include "content/public/common/url_constants.h"
#include "url/url_util.h"

namespace content {

namespace {

// Content's internal pages parse like "file" URLs: a host and a path.
const char* const kDefaultSchemes[] = {
    kChromeDevToolsScheme,
    kChromeUIScheme,
    kChromeUIUntrustedScheme,
    kChromeErrorScheme,
};

std::vector<std::string>& SavableSchemes() {
  // Built on first use and never destroyed, so references handed out by GetSavableSchemes() stay
  // valid through process exit.
  static base::NoDestructor<std::vector<std::string>> schemes;
  return *schemes;
}

std::vector<std::string>& ServiceWorkerSchemes() {
  static base::NoDestructor<std::vector<std::string>> schemes;
  return *schemes;
}

// Serves the registries whose add function takes just a name; standard and referrer schemes also
// need a scheme type and so have loops of their own.
void AddEach(const std::vector<std::string>& schemes,
             void (*add)(const char*)) {
  for (const std::string& scheme : schemes)
    add(scheme.c_str());
}

}  // namespace

void RegisterContentSchemes(bool should_lock_registry) {
  for (const char* scheme : kDefaultSchemes)
    url::AddStandardScheme(scheme, url::SCHEME_WITH_HOST);

  // The client fills this local struct. Without a client its lists are used as constructed, and
  // content's own schemes above are registered regardless.
  ContentClient::Schemes schemes;
  if (ContentClient* client = GetContentClient())
    client->AddAdditionalSchemes(&schemes);

  for (const std::string& scheme : schemes.standard_schemes)
    url::AddStandardScheme(scheme.c_str(), url::SCHEME_WITH_HOST);
  for (const std::string& scheme : schemes.referrer_schemes)
    url::AddReferrerScheme(scheme.c_str(), url::SCHEME_WITH_HOST);
  AddEach(schemes.secure_schemes, &url::AddSecureScheme);
  AddEach(schemes.local_schemes, &url::AddLocalScheme);
  AddEach(schemes.no_access_schemes, &url::AddNoAccessScheme);
  AddEach(schemes.cors_enabled_schemes, &url::AddCorsEnabledScheme);
  AddEach(schemes.csp_bypassing_schemes, &url::AddCSPBypassingScheme);
  AddEach(schemes.empty_document_schemes, &url::AddEmptyDocumentScheme);
  // Assigned, not appended: a repeated registration replaces both lists, and references returned
  // earlier then show the new contents.
  SavableSchemes() = schemes.savable_schemes;
  ServiceWorkerSchemes() = schemes.service_worker_schemes;

  // Has to come last, because the url library accepts no further schemes once its registries are
  // locked.
  if (should_lock_registry)
    url::LockSchemeRegistries();
}

const std::vector<std::string>& GetSavableSchemes() {
  return SavableSchemes();
}

const std::vector<std::string>& GetServiceWorkerSchemes() {
  return ServiceWorkerSchemes();
}

}  // namespace content
