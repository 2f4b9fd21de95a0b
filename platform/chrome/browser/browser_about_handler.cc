// Copyright The Vorn Authors.

#include "chrome/browser/browser_about_handler.h"

#include <string>

#include "chrome/common/webui_url_constants.h"
#include "content/public/common/url_constants.h"
#include "url/gurl.h"

bool HandleChromeAboutAndChromeSyncRewrite(
    GURL* url,
    content::BrowserContext* browser_context) {
  // about: input reaches here already fixed up to chrome:, so only chrome
  // URLs are looked at.
  if (!url->SchemeIs(content::kChromeUIScheme))
    return false;
  if (url->host_piece() == chrome::kChromeUIAboutHost) {
    const std::string host = chrome::kChromeUIChromeURLsHost;
    GURL::Replacements replacements;
    replacements.SetHostStr(host);
    *url = url->ReplaceComponents(replacements);
  }
  return false;
}
