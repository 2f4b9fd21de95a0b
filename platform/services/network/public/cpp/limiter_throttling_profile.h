#ifndef SERVICES_NETWORK_PUBLIC_CPP_LIMITER_THROTTLING_PROFILE_H_
#define SERVICES_NETWORK_PUBLIC_CPP_LIMITER_THROTTLING_PROFILE_H_

#include "base/unguessable_token.h"

namespace network {

// Vorn: the throttling profile of the browser's bandwidth cap. The network
// service attaches every loader and peer-to-peer socket without a profile of
// its own to it, and the browser sends the cap's rule under it. High half:
// "VornLimi" in ASCII, first letter in the top byte.
inline constexpr base::UnguessableToken kLimiterThrottlingProfileId =
    base::UnguessableToken::CreateForTesting(0x566f726e4c696d69ULL, 0x7400000000000001ULL);

}  // namespace network

#endif  // SERVICES_NETWORK_PUBLIC_CPP_LIMITER_THROTTLING_PROFILE_H_
