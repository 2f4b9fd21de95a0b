/*
 * Ties a throttling token to the interceptor's lifetime.
 */
#include "services/network/websocket_interceptor.h"

#include "services/network/throttling/scoped_throttling_token.h"

namespace network {

WebSocketInterceptor::WebSocketInterceptor(
    uint32_t net_log_source_id,
    const std::optional<base::UnguessableToken>& throttling_profile_id)
    : throttling_token_(
          ScopedThrottlingToken::MaybeCreate(net_log_source_id, throttling_profile_id)) {}

// Defined here because unique_ptr needs the complete ScopedThrottlingToken to delete it.
WebSocketInterceptor::~WebSocketInterceptor() = default;

}  // namespace network
