/*
 * Gives each UDP socket a fresh net-log source id and keeps that id registered for throttling
 * through a token the socket owns. The rules are looked up anew at each query, so changes to them
 * show.
 */
#include "services/network/p2p/socket_udp.h"

#include "net/log/net_log.h"
#include "services/network/throttling/scoped_throttling_token.h"
#include "services/network/throttling/throttling_controller.h"

namespace network {

P2PSocketUdp::P2PSocketUdp(const std::optional<base::UnguessableToken>& throttling_profile_id)
    : net_log_source_id_(net::NetLog::Get()->NextID()),
      throttling_token_(
          ScopedThrottlingToken::MaybeCreate(net_log_source_id_, throttling_profile_id)) {}

P2PSocketUdp::~P2PSocketUdp() = default;

mojom::NetworkConditionsPtr P2PSocketUdp::GetThrottlingConditions() const {
  // An empty URL is matched by an empty pattern or by one made of stars alone, such as "*".
  return ThrottlingController::GetConditions(net_log_source_id_, std::string_view());
}

}  // namespace network
