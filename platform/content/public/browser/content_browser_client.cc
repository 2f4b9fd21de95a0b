/*
 * The empty bodies let an embedder override just the hooks it needs; an untouched hook leaves its
 * arguments, such as the scheme list, as they were.
 */
#include "content/public/browser/content_browser_client.h"

namespace content {

ContentBrowserClient::ContentBrowserClient() = default;
ContentBrowserClient::~ContentBrowserClient() = default;

void ContentBrowserClient::OnNetworkServiceCreated(
    network::mojom::NetworkService* network_service) {}

void ContentBrowserClient::BrowserURLHandlerCreated(
    BrowserURLHandler* handler) {}

void ContentBrowserClient::GetAdditionalViewSourceSchemes(
    std::vector<std::string>* additional_schemes) {}

}  // namespace content
