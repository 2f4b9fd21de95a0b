// Copyright The Vorn Authors.

#include "chrome/browser/profiles/profile_io_data.h"

#include "chrome/common/url_constants.h"
#include "components/dom_distiller/core/url_constants.h"
#include "content/public/common/url_constants.h"
#include "url/url_constants.h"

// static
bool ProfileIOData::IsHandledProtocol(const std::string& scheme) {
  // Entries are bare scheme names, with no colon or slashes: "https" is found at the second entry,
  // "https:" is not.
  static const char* const kProtocolList[] = {
      url::kHttpScheme,
      url::kHttpsScheme,
      url::kWsScheme,
      url::kWssScheme,
      url::kFileScheme,
      content::kChromeDevToolsScheme,
      dom_distiller::kDomDistillerScheme,
      chrome::kExtensionScheme,
      content::kChromeUIScheme,
      content::kChromeUIUntrustedScheme,
      url::kDataScheme,
      url::kJavaScriptScheme,
      url::kAboutScheme,
      url::kBlobScheme,
      url::kFileSystemScheme,
      chrome::kChromeSearchScheme,
  };
  // A std::string on the left makes this a comparison of text rather than of pointers; it is
  // case-sensitive, so "HTTP" finds no match.
  for (const char* handled : kProtocolList) {
    if (scheme == handled)
      return true;
  }
  return false;
}
