#ifndef SERVICES_NETWORK_URL_LOADER_H_
#define SERVICES_NETWORK_URL_LOADER_H_

#include <cstdint>
#include <memory>

#include "services/network/public/cpp/resource_request.h"
#include "services/network/public/mojom/network_conditions.mojom.h"
#include "url/gurl.h"

namespace network {

class ScopedThrottlingToken;

// One request in the network service. Moving its bytes is not modelled; what
// is, is the throttling profile under which it runs from its creation on.
class URLLoader {
 public:
  explicit URLLoader(const ResourceRequest& request);
  URLLoader(const URLLoader&) = delete;
  URLLoader& operator=(const URLLoader&) = delete;
  ~URLLoader();

  uint32_t net_log_source_id() const { return net_log_source_id_; }
  const GURL& url() const { return url_; }
  const ScopedThrottlingToken* throttling_token() const { return throttling_token_.get(); }

  // The conditions throttling imposes on this request now; null when none.
  mojom::NetworkConditionsPtr GetThrottlingConditions() const;

 private:
  const uint32_t net_log_source_id_;
  const GURL url_;
  std::unique_ptr<ScopedThrottlingToken> throttling_token_;
};

}  // namespace network

#endif  // SERVICES_NETWORK_URL_LOADER_H_
