#ifndef CHROME_BROWSER_EXTENSIONS_TEST_SCOPED_CHROME_EXTENSIONS_BROWSER_CLIENT_H_
#define CHROME_BROWSER_EXTENSIONS_TEST_SCOPED_CHROME_EXTENSIONS_BROWSER_CLIENT_H_

#include "chrome/browser/extensions/chrome_extensions_browser_client.h"

namespace extensions {

// Installs the browser's ExtensionsBrowserClient for the lifetime of a test,
// as the browser process does at start-up.
class ScopedChromeExtensionsBrowserClient {
 public:
  ScopedChromeExtensionsBrowserClient();
  ScopedChromeExtensionsBrowserClient(const ScopedChromeExtensionsBrowserClient&) = delete;
  ScopedChromeExtensionsBrowserClient& operator=(const ScopedChromeExtensionsBrowserClient&) =
      delete;
  ~ScopedChromeExtensionsBrowserClient();

 private:
  ChromeExtensionsBrowserClient client_;
};

}  // namespace extensions

#endif  // CHROME_BROWSER_EXTENSIONS_TEST_SCOPED_CHROME_EXTENSIONS_BROWSER_CLIENT_H_
