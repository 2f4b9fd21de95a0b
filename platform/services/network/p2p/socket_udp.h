#ifndef SERVICES_NETWORK_P2P_SOCKET_UDP_H_
#define SERVICES_NETWORK_P2P_SOCKET_UDP_H_

#include <cstdint>
#include <memory>
#include <optional>

#include "base/unguessable_token.h"
#include "services/network/public/mojom/network_conditions.mojom.h"

namespace network {

class ScopedThrottlingToken;

// A peer-to-peer (WebRTC) UDP socket of the network service. Its packets are
// not modelled; its throttling profile, fixed at creation, is.
class P2PSocketUdp {
 public:
  explicit P2PSocketUdp(const std::optional<base::UnguessableToken>& throttling_profile_id);
  P2PSocketUdp(const P2PSocketUdp&) = delete;
  P2PSocketUdp& operator=(const P2PSocketUdp&) = delete;
  ~P2PSocketUdp();

  uint32_t net_log_source_id() const { return net_log_source_id_; }
  const ScopedThrottlingToken* throttling_token() const { return throttling_token_.get(); }

  // The conditions throttling imposes on this socket now; null when none.
  // A socket has no URL, so only rules whose pattern matches every URL reach
  // it.
  mojom::NetworkConditionsPtr GetThrottlingConditions() const;

 private:
  const uint32_t net_log_source_id_;
  std::unique_ptr<ScopedThrottlingToken> throttling_token_;
};

}  // namespace network

#endif  // SERVICES_NETWORK_P2P_SOCKET_UDP_H_
