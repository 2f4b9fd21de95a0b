// Copyright The Vorn Authors.

#include "chrome/browser/search/search.h"

#include "chrome/common/webui_url_constants.h"
#include "content/public/common/url_constants.h"
#include "url/gurl.h"

namespace search {

bool HandleNewTabURLRewrite(GURL* url,
                            content::BrowserContext* browser_context) {
  if (!url->SchemeIs(content::kChromeUIScheme) ||
      url->host_piece() != chrome::kChromeUINewTabHost) {
    return false;
  }
  *url = GURL(chrome::kChromeUINewTabPageURL);
  return true;
}

bool HandleNewTabURLReverseRewrite(GURL* url,
                                   content::BrowserContext* browser_context) {
  // The two hosts differ, so a URL already in its shown form fails this test and stays unchanged.
  if (!url->SchemeIs(content::kChromeUIScheme) ||
      url->host_piece() != chrome::kChromeUINewTabPageHost) {
    return false;
  }
  *url = GURL(chrome::kChromeUINewTabURL);
  return true;
}

}  // namespace search
