// Copyright The Vorn Authors.

#include "content/public/common/url_utils.h"

#include <string_view>

#include "content/public/common/url_constants.h"
#include "url/gurl.h"
#include "url/url_constants.h"

namespace content {

bool IsRendererDebugURL(const GURL& url) {
  // This comes first because spec() below is only meaningful for a valid URL.
  if (!url.is_valid())
    return false;
  if (url.SchemeIs(url::kJavaScriptScheme))
    return true;
  if (!url.SchemeIs(kChromeUIScheme))
    return false;
  static constexpr std::string_view kDebugURLs[] = {
      kChromeUIBadCastCrashURL, kChromeUICheckCrashURL, kChromeUICrashURL,
      kChromeUIDumpURL,         kChromeUIHangURL,       kChromeUIKillURL,
      kChromeUIMemoryExhaustURL, kChromeUIShorthangURL,
  };
  for (std::string_view debug_url : kDebugURLs) {
    if (url.spec() == debug_url)
      return true;
  }
  return false;
}

}  // namespace content
