#ifndef CONTENT_BROWSER_LOADER_NAVIGATION_URL_LOADER_IMPL_H_
#define CONTENT_BROWSER_LOADER_NAVIGATION_URL_LOADER_IMPL_H_

#include <memory>
#include <string>

#include "base/unguessable_token.h"
#include "services/network/public/cpp/resource_request.h"
#include "url/gurl.h"

namespace content {

// Loads a frame's navigation through the network service.
class NavigationURLLoaderImpl {
 public:
  NavigationURLLoaderImpl() = delete;

  // The network request of a navigation of the frame whose developer-tools
  // token is |devtools_frame_token|. The token goes with it as throttling
  // profile id, so that network emulation set up for the frame governs the
  // frame's navigations.
  static std::unique_ptr<network::ResourceRequest> CreateResourceRequestForNavigation(
      const std::string& method,
      const GURL& url,
      const base::UnguessableToken& devtools_frame_token);
};

}  // namespace content

#endif  // CONTENT_BROWSER_LOADER_NAVIGATION_URL_LOADER_IMPL_H_
