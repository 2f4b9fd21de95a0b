#ifndef SERVICES_NETWORK_WEBSOCKET_INTERCEPTOR_H_
#define SERVICES_NETWORK_WEBSOCKET_INTERCEPTOR_H_

#include <cstdint>
#include <memory>
#include <optional>

#include "base/unguessable_token.h"

namespace network {

class ScopedThrottlingToken;

// Holds back a WebSocket's frames as the throttling rules of its profile
// say. Holding back is not modelled; the registration is.
class WebSocketInterceptor {
 public:
  WebSocketInterceptor(uint32_t net_log_source_id,
                       const std::optional<base::UnguessableToken>& throttling_profile_id);
  WebSocketInterceptor(const WebSocketInterceptor&) = delete;
  WebSocketInterceptor& operator=(const WebSocketInterceptor&) = delete;
  ~WebSocketInterceptor();

  const ScopedThrottlingToken* throttling_token() const { return throttling_token_.get(); }

 private:
  std::unique_ptr<ScopedThrottlingToken> throttling_token_;
};

}  // namespace network

#endif  // SERVICES_NETWORK_WEBSOCKET_INTERCEPTOR_H_
