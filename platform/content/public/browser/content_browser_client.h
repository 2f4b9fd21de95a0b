#ifndef CONTENT_PUBLIC_BROWSER_CONTENT_BROWSER_CLIENT_H_
#define CONTENT_PUBLIC_BROWSER_CONTENT_BROWSER_CLIENT_H_

#include <string>
#include <vector>

namespace network::mojom {
class NetworkService;
}

namespace content {

class BrowserURLHandler;

// The embedder's hooks into the browser side of content. Every hook does
// nothing unless the embedder overrides it.
class ContentBrowserClient {
 public:
  ContentBrowserClient();
  ContentBrowserClient(const ContentBrowserClient&) = delete;
  ContentBrowserClient& operator=(const ContentBrowserClient&) = delete;
  virtual ~ContentBrowserClient();

  // Called on the UI thread each time a network service has been created:
  // the first time it is asked for, and again after it went away.
  virtual void OnNetworkServiceCreated(network::mojom::NetworkService* network_service);

  // Called once, when the browser URL handler is created, after content's
  // own handler pairs: the embedder adds its pairs in the order they run.
  virtual void BrowserURLHandlerCreated(BrowserURLHandler* handler);

  // Schemes besides content's own that view-source may show.
  virtual void GetAdditionalViewSourceSchemes(
      std::vector<std::string>* additional_schemes);
};

}  // namespace content

#endif  // CONTENT_PUBLIC_BROWSER_CONTENT_BROWSER_CLIENT_H_
