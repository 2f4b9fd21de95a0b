#ifndef SERVICES_NETWORK_PUBLIC_CPP_RESOURCE_REQUEST_H_
#define SERVICES_NETWORK_PUBLIC_CPP_RESOURCE_REQUEST_H_

#include <optional>
#include <string>

#include "base/unguessable_token.h"
#include "url/gurl.h"

namespace network {

// What a client asks the network service to load.
struct ResourceRequest {
  std::string method = "GET";
  GURL url;
  // Network emulation set up under this id (developer tools, for one frame)
  // applies to the request.
  std::optional<base::UnguessableToken> throttling_profile_id;
};

}  // namespace network

#endif  // SERVICES_NETWORK_PUBLIC_CPP_RESOURCE_REQUEST_H_
