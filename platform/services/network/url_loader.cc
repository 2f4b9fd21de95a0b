/*
 * Takes a fresh net log id for the request, ties the throttling token to it, and looks conditions
 * up by the same id.
 */
#include "services/network/url_loader.h"

#include "net/log/net_log.h"
#include "services/network/throttling/scoped_throttling_token.h"
#include "services/network/throttling/throttling_controller.h"

namespace network {

// The id must stay declared before the token, whose initialiser reads it.
URLLoader::URLLoader(const ResourceRequest& request)
    : net_log_source_id_(net::NetLog::Get()->NextID()),
      url_(request.url),
      throttling_token_(
          ScopedThrottlingToken::MaybeCreate(net_log_source_id_, request.throttling_profile_id)) {}

URLLoader::~URLLoader() = default;

mojom::NetworkConditionsPtr URLLoader::GetThrottlingConditions() const {
  return ThrottlingController::GetConditions(net_log_source_id_, url_.possibly_invalid_spec());
}

}  // namespace network
