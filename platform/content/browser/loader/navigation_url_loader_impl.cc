/*
 * Builds the network request for a frame's navigation, copying in the method and URL and passing
 * the frame's token on as the request's throttling profile id.
 */
#include "content/browser/loader/navigation_url_loader_impl.h"

namespace content {

// static
std::unique_ptr<network::ResourceRequest>
NavigationURLLoaderImpl::CreateResourceRequestForNavigation(
    const std::string& method,
    const GURL& url,
    const base::UnguessableToken& devtools_frame_token) {
  auto request = std::make_unique<network::ResourceRequest>();
  request->method = method;
  request->url = url;
  request->throttling_profile_id = devtools_frame_token;
  return request;
}

}  // namespace content
