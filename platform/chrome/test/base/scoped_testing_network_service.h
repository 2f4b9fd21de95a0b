#ifndef CHROME_TEST_BASE_SCOPED_TESTING_NETWORK_SERVICE_H_
#define CHROME_TEST_BASE_SCOPED_TESTING_NETWORK_SERVICE_H_

#include <memory>

#include "chrome/browser/chrome_content_browser_client.h"
#include "content/public/common/content_client.h"

namespace content {
class ContentBrowserClient;
}

// Sets the browser up as the browser's start does for the network service:
// a content client whose browser part is ChromeContentBrowserClient, so that
// the first content::GetNetworkService() creates the system network context
// manager. At the end it shuts the network service down (dropping its
// throttling rules), deletes the manager and puts the previous clients back,
// so no test sees another's network state. Needs the test's task
// environment, on whose main thread the service runs.
class ScopedTestingNetworkService {
 public:
  ScopedTestingNetworkService();
  ScopedTestingNetworkService(const ScopedTestingNetworkService&) = delete;
  ScopedTestingNetworkService& operator=(const ScopedTestingNetworkService&) = delete;
  ~ScopedTestingNetworkService();

 private:
  std::unique_ptr<content::ContentClient> content_client_;
  content::ContentClient* previous_content_client_ = nullptr;
  content::ContentBrowserClient* previous_browser_client_ = nullptr;
  ChromeContentBrowserClient browser_client_;
};

#endif  // CHROME_TEST_BASE_SCOPED_TESTING_NETWORK_SERVICE_H_
