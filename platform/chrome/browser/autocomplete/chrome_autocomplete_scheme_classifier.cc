// Copyright The Vorn Authors.

#include "chrome/browser/autocomplete/chrome_autocomplete_scheme_classifier.h"

#include "base/strings/string_util.h"
#include "chrome/browser/external_protocol/external_protocol_handler.h"
#include "chrome/browser/profiles/profile_io_data.h"
#include "chrome/browser/vorn/vorn_scheme.h"
#include "content/public/common/url_constants.h"
#include "url/url_constants.h"

ChromeAutocompleteSchemeClassifier::ChromeAutocompleteSchemeClassifier(
    Profile* profile)
    : profile_(profile) {}

ChromeAutocompleteSchemeClassifier::~ChromeAutocompleteSchemeClassifier() =
    default;

metrics::OmniboxInputType
ChromeAutocompleteSchemeClassifier::GetInputTypeForScheme(
    const std::string& scheme) const {
  // Vorn: typed "vorn" addresses are URLs of the internal pages.
  if (base::EqualsCaseInsensitiveASCII(scheme, vorn::kVornScheme))
    return metrics::OmniboxInputType::URL;

  if (scheme.empty())
    return metrics::OmniboxInputType::EMPTY;
  if (base::IsStringASCII(scheme) &&
      (ProfileIOData::IsHandledProtocol(base::ToLowerASCII(scheme)) ||
       base::EqualsCaseInsensitiveASCII(scheme, content::kViewSourceScheme) ||
       base::EqualsCaseInsensitiveASCII(scheme, url::kJavaScriptScheme) ||
       base::EqualsCaseInsensitiveASCII(scheme, url::kDataScheme))) {
    return metrics::OmniboxInputType::URL;
  }

  // Schemes that web pages registered with registerProtocolHandler() would
  // count here; the stand-in keeps no such registry.

  // Schemes handed to other programs: the check comes after the ones above
  // because some schemes the browser handles ("javascript") are registered
  // with the system too.
  switch (ExternalProtocolHandler::GetBlockState(scheme, profile_)) {
    case ExternalProtocolHandler::DONT_BLOCK:
      return metrics::OmniboxInputType::URL;
    case ExternalProtocolHandler::BLOCK:
      // What may not be opened should not be navigated to at all.
      return metrics::OmniboxInputType::QUERY;
    case ExternalProtocolHandler::UNKNOWN:
      // The platform asks the system for a program registered for the
      // scheme; the stand-in knows none, so it has no opinion.
      return metrics::OmniboxInputType::EMPTY;
  }
  return metrics::OmniboxInputType::EMPTY;
}
