#ifndef CHROME_BROWSER_CHROME_CONTENT_BROWSER_CLIENT_H_
#define CHROME_BROWSER_CHROME_CONTENT_BROWSER_CLIENT_H_

#include <memory>
#include <string>
#include <vector>

#include "content/public/browser/content_browser_client.h"

class ChromeContentBrowserClientParts;
class GURL;

namespace content {
class BrowserContext;
}

// The browser's answers to content's questions and its reactions to
// content's events.
class ChromeContentBrowserClient : public content::ContentBrowserClient {
 public:
  ChromeContentBrowserClient();
  ChromeContentBrowserClient(const ChromeContentBrowserClient&) = delete;
  ChromeContentBrowserClient& operator=(const ChromeContentBrowserClient&) = delete;
  ~ChromeContentBrowserClient() override;

  // Creates the system network context manager when the network service is
  // asked for before the browser made the manager, and hands it the service.
  void OnNetworkServiceCreated(network::mojom::NetworkService* network_service) override;

  // Adds the chrome layer's URL handler pairs after content's two.
  void BrowserURLHandlerCreated(content::BrowserURLHandler* handler) override;
  void GetAdditionalViewSourceSchemes(
      std::vector<std::string>* additional_schemes) override;

  // The WebUI pair, the last of the handler list: a chrome URL with a host
  // is served by an internal page.
  static bool HandleWebUI(GURL* url, content::BrowserContext* browser_context);
  static bool HandleWebUIReverse(GURL* url,
                                 content::BrowserContext* browser_context);

  void AddExtraPart(std::unique_ptr<ChromeContentBrowserClientParts> part);

 private:
  std::vector<std::unique_ptr<ChromeContentBrowserClientParts>> extra_parts_;
};

#endif  // CHROME_BROWSER_CHROME_CONTENT_BROWSER_CLIENT_H_
