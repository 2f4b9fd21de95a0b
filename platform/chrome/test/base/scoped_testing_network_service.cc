/*
 * Swaps in the browser's own content client for a test, and clears network state on both sides of
 * the swap.
 */
#include "chrome/test/base/scoped_testing_network_service.h"

#include "chrome/browser/net/system_network_context_manager.h"
#include "content/public/browser/network_service_instance.h"

ScopedTestingNetworkService::ScopedTestingNetworkService() {
  // Drops whatever an earlier test left running, so nothing made under the previous client is
  // reused.
  content::ShutDownNetworkService();
  SystemNetworkContextManager::DeleteInstance();
  previous_content_client_ = content::GetContentClient();
  if (!previous_content_client_) {
    content_client_ = std::make_unique<content::ContentClient>();
    content::SetContentClient(content_client_.get());
  }
  previous_browser_client_ = content::SetBrowserClientForTesting(&browser_client_);
}

ScopedTestingNetworkService::~ScopedTestingNetworkService() {
  content::ShutDownNetworkService();
  SystemNetworkContextManager::DeleteInstance();
  content::SetBrowserClientForTesting(previous_browser_client_);
  // A client was made only when there was none before, so this puts null back before
  // content_client_ is freed.
  if (content_client_)
    content::SetContentClient(previous_content_client_);
}
