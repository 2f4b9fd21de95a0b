/*
 * Keeps the browser's one network service, made by the first GetNetworkService() call and made
 * anew by the first call after ShutDownNetworkService(). Both functions belong on the UI thread
 * and share the owner without a lock. The returned pointer is borrowed and ends with the shutdown.
 */
#include "content/public/browser/network_service_instance.h"

#include <memory>

#include "base/check.h"
#include "base/no_destructor.h"
#include "base/task/sequenced_task_runner.h"
#include "content/public/browser/browser_thread.h"
#include "content/public/browser/content_browser_client.h"
#include "content/public/common/content_client.h"
#include "services/network/network_service.h"

namespace content {

namespace {

std::unique_ptr<network::NetworkService>& GetNetworkServiceOwner() {
  static base::NoDestructor<std::unique_ptr<network::NetworkService>> owner;
  return *owner;
}

}  // namespace

network::mojom::NetworkService* GetNetworkService() {
  DCHECK_CURRENTLY_ON(BrowserThread::UI);
  std::unique_ptr<network::NetworkService>& owner = GetNetworkServiceOwner();
  if (!owner) {
    // The owner is filled before the client is told, so a client that calls GetNetworkService()
    // from its callback gets this service back.
    owner = std::make_unique<network::NetworkService>(
        base::SequencedTaskRunner::GetCurrentDefault());
    if (ContentClient* client = GetContentClient(); client && client->browser())
      client->browser()->OnNetworkServiceCreated(owner.get());
  }
  return owner.get();
}

void ShutDownNetworkService() {
  DCHECK_CURRENTLY_ON(BrowserThread::UI);
  GetNetworkServiceOwner().reset();
}

}  // namespace content
