#ifndef SERVICES_NETWORK_THROTTLING_SCOPED_THROTTLING_TOKEN_H_
#define SERVICES_NETWORK_THROTTLING_SCOPED_THROTTLING_TOKEN_H_

#include <cstdint>
#include <memory>
#include <optional>

#include "base/unguessable_token.h"

namespace network {

// Keeps a net-log source (a URL loader or a socket) registered under a
// throttling profile with the ThrottlingController for as long as it lives,
// so that the profile's rules reach the source's traffic.
class ScopedThrottlingToken {
 public:
  static std::unique_ptr<ScopedThrottlingToken> MaybeCreate(
      uint32_t net_log_source_id,
      const std::optional<base::UnguessableToken>& throttling_profile_id);

  ScopedThrottlingToken(const ScopedThrottlingToken&) = delete;
  ScopedThrottlingToken& operator=(const ScopedThrottlingToken&) = delete;
  ~ScopedThrottlingToken();

  uint32_t net_log_source_id() const { return net_log_source_id_; }
  const base::UnguessableToken& throttling_profile_id() const { return throttling_profile_id_; }

 private:
  ScopedThrottlingToken(uint32_t net_log_source_id,
                        const base::UnguessableToken& throttling_profile_id);

  const uint32_t net_log_source_id_;
  const base::UnguessableToken throttling_profile_id_;
};

}  // namespace network

#endif  // SERVICES_NETWORK_THROTTLING_SCOPED_THROTTLING_TOKEN_H_
