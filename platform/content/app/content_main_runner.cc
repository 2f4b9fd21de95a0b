#include "content/public/app/content_main.h"

#include "content/common/url_schemes.h"
#include "content/public/common/content_client.h"

namespace content {

void InitializeContentClient(ContentClient* client, ContentBrowserClient* browser_client) {
  SetContentClient(client);
  client->browser_ = browser_client;
  RegisterContentSchemes();
}

}  // namespace content
