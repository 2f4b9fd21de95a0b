// Copyright The Vorn Authors.

#ifndef CHROME_BROWSER_SEARCH_SEARCH_H_
#define CHROME_BROWSER_SEARCH_SEARCH_H_

class GURL;

namespace content {
class BrowserContext;
}

namespace search {

// Browser URL handler: chrome://newtab/ loads the new-tab page that serves
// it (chrome://new-tab-page/). Returns true when it rewrote the URL.
bool HandleNewTabURLRewrite(GURL* url, content::BrowserContext* browser_context);
// The reverse: the new-tab page is shown as chrome://newtab/.
bool HandleNewTabURLReverseRewrite(GURL* url,
                                   content::BrowserContext* browser_context);

}  // namespace search

#endif  // CHROME_BROWSER_SEARCH_SEARCH_H_
