// The "vorn" scheme: an alias of the internal "chrome" pages.

#ifndef CHROME_BROWSER_VORN_VORN_SCHEME_H_
#define CHROME_BROWSER_VORN_VORN_SCHEME_H_

class GURL;

namespace content {
class BrowserContext;
}

namespace vorn {

inline constexpr char kVornScheme[] = "vorn";

// Browser URL handler: turns vorn://host/path?query#fragment into the chrome
// URL with the same parts before the browser loads it. Always returns false,
// so the handlers after it (the WebUI one) see the chrome URL.
bool RewriteVornURL(GURL* url, content::BrowserContext* browser_context);

}  // namespace vorn

#endif  // CHROME_BROWSER_VORN_VORN_SCHEME_H_
