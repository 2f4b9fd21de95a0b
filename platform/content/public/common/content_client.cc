/*
 * Keeps the process-wide pointer to the current ContentClient, which is null until
 * SetContentClient() is called; the pointer is not owned, so replacing it deletes nothing.
 */
#include "content/public/common/content_client.h"

#include "base/check.h"

namespace content {

namespace {
ContentClient* g_client = nullptr;
}  // namespace

void SetContentClient(ContentClient* client) {
  g_client = client;
}

ContentClient* GetContentClient() {
  return g_client;
}

// Returning the replaced client lets a test put it back afterwards; neither one is deleted here.
ContentBrowserClient* SetBrowserClientForTesting(ContentBrowserClient* browser_client) {
  CHECK(g_client) << "no content client";
  ContentBrowserClient* previous = g_client->browser_;
  g_client->browser_ = browser_client;
  return previous;
}

ContentClient::ContentClient() = default;
ContentClient::~ContentClient() = default;

ContentClient::Schemes::Schemes() = default;
ContentClient::Schemes::Schemes(const Schemes&) = default;
ContentClient::Schemes& ContentClient::Schemes::operator=(const Schemes&) =
    default;
ContentClient::Schemes::~Schemes() = default;

}  // namespace content
