#ifndef CHROME_BROWSER_VORN_VORN_LIMITER_PROFILE_H_
#define CHROME_BROWSER_VORN_VORN_LIMITER_PROFILE_H_

#include <vector>

#include "base/unguessable_token.h"
#include "services/network/public/cpp/limiter_throttling_profile.h"
#include "services/network/public/mojom/network_context.mojom.h"

namespace vorn {

// The throttling profile under which the Limiter's bandwidth rule reaches
// the network service: the one the network service gives every loader and
// peer-to-peer socket without a profile of its own.
inline constexpr base::UnguessableToken kLimiterProfileId = network::kLimiterThrottlingProfileId;

// Bytes per second for each unit of "vorn.limits.network_kbps", and the
// smallest number of units the cap goes down to.
inline constexpr double kLimiterBytesPerKbps = 1024.0;
inline constexpr int kLimiterMinimumKbps = 16;

// The rules for the bandwidth cap: none when it is off; otherwise one rule
// for every URL that caps download and upload at max(kbps, 16) × 1024 bytes
// per second each and changes nothing else.
std::vector<network::mojom::MatchedNetworkConditionsPtr> BuildLimiterNetworkConditions(bool enabled,
                                                                                       int kbps);

}  // namespace vorn

#endif  // CHROME_BROWSER_VORN_VORN_LIMITER_PROFILE_H_
