#ifndef SERVICES_NETWORK_PUBLIC_MOJOM_NETWORK_SERVICE_MOJOM_H_
#define SERVICES_NETWORK_PUBLIC_MOJOM_NETWORK_SERVICE_MOJOM_H_

#include <memory>

#include "services/network/public/mojom/network_context.mojom.h"

namespace network::mojom {

// The network service as the browser sees it.
class NetworkService {
 public:
  virtual ~NetworkService() = default;

  // Makes a new network context in the service and returns the browser's end
  // of the pipe to it. The context lives as long as the service.
  virtual std::unique_ptr<NetworkContextProxy> CreateNetworkContext() = 0;
};

}  // namespace network::mojom

#endif  // SERVICES_NETWORK_PUBLIC_MOJOM_NETWORK_SERVICE_MOJOM_H_
