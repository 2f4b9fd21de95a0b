#ifndef SERVICES_NETWORK_WEBSOCKET_H_
#define SERVICES_NETWORK_WEBSOCKET_H_

#include <cstdint>
#include <memory>
#include <optional>

#include "base/unguessable_token.h"
#include "url/gurl.h"

namespace network {

class WebSocketInterceptor;

// One WebSocket connection of the network service. Its frames are not
// modelled; whether throttling applies to them is.
class WebSocket {
 public:
  WebSocket(const GURL& url,
            const std::optional<base::UnguessableToken>& throttling_profile_id);
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;
  ~WebSocket();

  uint32_t net_log_source_id() const { return net_log_source_id_; }
  const GURL& url() const { return url_; }
  // Present only for a WebSocket that carries a throttling profile id.
  const WebSocketInterceptor* frame_interceptor() const { return frame_interceptor_.get(); }

 private:
  const uint32_t net_log_source_id_;
  const GURL url_;
  std::unique_ptr<WebSocketInterceptor> frame_interceptor_;
};

}  // namespace network

#endif  // SERVICES_NETWORK_WEBSOCKET_H_
