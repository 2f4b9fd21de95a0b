// Copyright The Vorn Authors.

#include "chrome/common/chrome_content_client.h"

#include "chrome/common/url_constants.h"
#include "components/dom_distiller/core/url_constants.h"

// The content client registers every standard scheme as one with a host and
// no port or user information, whatever the type here says.
const url::SchemeWithType ChromeContentClient::kChromeStandardURLSchemes[5] = {
    {chrome::kExtensionScheme, url::SCHEME_WITH_HOST},
    {chrome::kIsolatedAppScheme, url::SCHEME_WITH_HOST},
    {chrome::kChromeNativeScheme, url::SCHEME_WITH_HOST},
    {chrome::kChromeSearchScheme, url::SCHEME_WITH_HOST},
    {dom_distiller::kDomDistillerScheme, url::SCHEME_WITH_HOST},
};

ChromeContentClient::ChromeContentClient() = default;
ChromeContentClient::~ChromeContentClient() = default;

void ChromeContentClient::AddAdditionalSchemes(Schemes* schemes) {
  for (const url::SchemeWithType& standard_scheme : kChromeStandardURLSchemes)
    schemes->standard_schemes.push_back(standard_scheme.scheme);
  // Vorn: "vorn" aliases the chrome pages, so it parses like them everywhere.
  schemes->standard_schemes.push_back("vorn");

  schemes->savable_schemes.push_back(chrome::kExtensionScheme);
  schemes->savable_schemes.push_back(chrome::kChromeSearchScheme);
  schemes->savable_schemes.push_back(dom_distiller::kDomDistillerScheme);

  schemes->secure_schemes.push_back(chrome::kChromeSearchScheme);
  schemes->secure_schemes.push_back(chrome::kChromeNativeScheme);
  schemes->secure_schemes.push_back(chrome::kExtensionScheme);
  schemes->secure_schemes.push_back(chrome::kIsolatedAppScheme);

  schemes->service_worker_schemes.push_back(chrome::kExtensionScheme);
  schemes->service_worker_schemes.push_back(chrome::kIsolatedAppScheme);

  schemes->cors_enabled_schemes.push_back(chrome::kExtensionScheme);
  schemes->cors_enabled_schemes.push_back(chrome::kChromeSearchScheme);
  schemes->cors_enabled_schemes.push_back(chrome::kIsolatedAppScheme);

  schemes->csp_bypassing_schemes.push_back(chrome::kExtensionScheme);
}
