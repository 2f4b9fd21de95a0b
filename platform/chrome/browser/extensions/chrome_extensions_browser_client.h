#ifndef CHROME_BROWSER_EXTENSIONS_CHROME_EXTENSIONS_BROWSER_CLIENT_H_
#define CHROME_BROWSER_EXTENSIONS_CHROME_EXTENSIONS_BROWSER_CLIENT_H_

#include "extensions/browser/extensions_browser_client.h"

namespace extensions {

// The browser's answers to the extensions layer: a context is a Profile.
// The browser process owns one and installs it with
// ExtensionsBrowserClient::Set() before any profile starts.
class ChromeExtensionsBrowserClient : public ExtensionsBrowserClient {
 public:
  ChromeExtensionsBrowserClient();
  ChromeExtensionsBrowserClient(const ChromeExtensionsBrowserClient&) = delete;
  ChromeExtensionsBrowserClient& operator=(const ChromeExtensionsBrowserClient&) = delete;
  ~ChromeExtensionsBrowserClient() override;

  // ExtensionsBrowserClient:
  PrefService* GetPrefServiceForContext(content::BrowserContext* context) override;
  content::BrowserContext* GetOriginalContext(content::BrowserContext* context) override;
  ExtensionSystemProvider* GetExtensionSystemFactory() override;
};

}  // namespace extensions

#endif  // CHROME_BROWSER_EXTENSIONS_CHROME_EXTENSIONS_BROWSER_CLIENT_H_
