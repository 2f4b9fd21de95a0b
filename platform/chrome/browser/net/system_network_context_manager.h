#ifndef CHROME_BROWSER_NET_SYSTEM_NETWORK_CONTEXT_MANAGER_H_
#define CHROME_BROWSER_NET_SYSTEM_NETWORK_CONTEXT_MANAGER_H_

#include <memory>

#include "base/sequence_checker.h"

class PrefService;

namespace network::mojom {
class NetworkContext;
class NetworkContextProxy;
class NetworkService;
}  // namespace network::mojom

// Owns the browser's end of the browser-wide ("system") network context, the
// one that belongs to no profile. One per browser process, UI thread only.
class SystemNetworkContextManager {
 public:
  // Makes the browser's instance; there must be none yet. The network
  // preferences that the platform reads from |local_state| are not modelled,
  // so it may be null.
  static SystemNetworkContextManager* CreateInstance(PrefService* local_state);
  // Null until CreateInstance and after DeleteInstance.
  static SystemNetworkContextManager* GetInstance();
  static bool HasInstance();
  static void DeleteInstance();

  SystemNetworkContextManager(const SystemNetworkContextManager&) = delete;
  SystemNetworkContextManager& operator=(const SystemNetworkContextManager&) = delete;
  ~SystemNetworkContextManager();

  // The system network context. When the network service went away since
  // the context was made, asks for a new service first, whose creation
  // gives this manager a new context.
  network::mojom::NetworkContext* GetContext();

  // Makes the system context in a newly created network service.
  void OnNetworkServiceCreated(network::mojom::NetworkService* network_service);

 private:
  SystemNetworkContextManager();

  SEQUENCE_CHECKER(sequence_checker_);
  std::unique_ptr<network::mojom::NetworkContextProxy> network_service_network_context_;
};

#endif  // CHROME_BROWSER_NET_SYSTEM_NETWORK_CONTEXT_MANAGER_H_
