/*
 * Ties a source's registration in the ThrottlingController to the lifetime of an object:
 * construction registers the source id, destruction removes it. MaybeCreate() chooses the profile,
 * the caller's own or else the limiter's, and so returns a token in both cases.
 */
#include "services/network/throttling/scoped_throttling_token.h"

#include "base/no_destructor.h"
#include "services/network/public/cpp/limiter_throttling_profile.h"
#include "services/network/throttling/throttling_controller.h"

namespace network {

// static
std::unique_ptr<ScopedThrottlingToken> ScopedThrottlingToken::MaybeCreate(
    uint32_t net_log_source_id,
    const std::optional<base::UnguessableToken>& throttling_profile_id) {
  if (!throttling_profile_id) {
    // Vorn: no profile of its own: the browser's bandwidth cap applies.
    static const base::NoDestructor<base::UnguessableToken> limiter_profile_id(
        kLimiterThrottlingProfileId);
    // The constructor is private, where std::make_unique cannot reach it, hence the plain new.
    return std::unique_ptr<ScopedThrottlingToken>(
        new ScopedThrottlingToken(net_log_source_id, *limiter_profile_id));
  }
  return std::unique_ptr<ScopedThrottlingToken>(
      new ScopedThrottlingToken(net_log_source_id, *throttling_profile_id));
}

ScopedThrottlingToken::ScopedThrottlingToken(uint32_t net_log_source_id,
                                             const base::UnguessableToken& throttling_profile_id)
    : net_log_source_id_(net_log_source_id), throttling_profile_id_(throttling_profile_id) {
  // Registering replaces any entry the id already has. Two live tokens must not share an id,
  // because the first to die would remove the registration for both.
  ThrottlingController::RegisterProfileIDForNetLogSource(net_log_source_id_,
                                                         throttling_profile_id_);
}

ScopedThrottlingToken::~ScopedThrottlingToken() {
  ThrottlingController::UnregisterNetLogSource(net_log_source_id_);
}

}  // namespace network
