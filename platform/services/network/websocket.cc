#include "services/network/websocket.h"

#include "net/log/net_log.h"
#include "services/network/websocket_interceptor.h"

namespace network {

WebSocket::WebSocket(const GURL& url,
                     const std::optional<base::UnguessableToken>& throttling_profile_id)
    : net_log_source_id_(net::NetLog::Get()->NextID()), url_(url) {
  // Frames are only intercepted for emulation that someone set up for this
  // socket's profile; a WebSocket without one runs as it is.
  if (throttling_profile_id) {
    frame_interceptor_ =
        std::make_unique<WebSocketInterceptor>(net_log_source_id_, throttling_profile_id);
  }
}

WebSocket::~WebSocket() = default;

}  // namespace network
