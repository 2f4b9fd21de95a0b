// Copyright The Vorn Authors.

#ifndef CHROME_BROWSER_BROWSER_ABOUT_HANDLER_H_
#define CHROME_BROWSER_BROWSER_ABOUT_HANDLER_H_

class GURL;

namespace content {
class BrowserContext;
}

// Browser URL handler for chrome URLs: chrome://about/ becomes
// chrome://chrome-urls/. Returns false so the WebUI handler then serves it.
bool HandleChromeAboutAndChromeSyncRewrite(
    GURL* url,
    content::BrowserContext* browser_context);

#endif  // CHROME_BROWSER_BROWSER_ABOUT_HANDLER_H_
