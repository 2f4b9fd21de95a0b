#ifndef CONTENT_PUBLIC_APP_CONTENT_MAIN_H_
#define CONTENT_PUBLIC_APP_CONTENT_MAIN_H_

namespace content {

class ContentBrowserClient;
class ContentClient;

// What the platform's content main does for the embedder first in every
// process: installs its content client with its browser part, then
// registers the URL schemes of content and of the embedder.
void InitializeContentClient(ContentClient* client, ContentBrowserClient* browser_client);

}  // namespace content

#endif  // CONTENT_PUBLIC_APP_CONTENT_MAIN_H_
