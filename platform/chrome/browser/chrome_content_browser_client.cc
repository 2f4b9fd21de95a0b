/*
 * Connects the browser layer to content's hooks, mainly by building the ordered list of URL
 * handler pairs. A URL being loaded passes the rewriters in the order they were added until one
 * returns true, so a rewriter that returns false after changing the URL leaves the result to those
 * behind it. The WebUI pair at the end claims the internal pages that come out. The network
 * service hook works apart from this and makes sure that a system network context manager exists.
 */
#include "chrome/browser/chrome_content_browser_client.h"

#include <utility>

#include "chrome/browser/browser_about_handler.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/chrome_content_browser_client_parts.h"
#include "chrome/browser/net/system_network_context_manager.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/search/search.h"
#include "chrome/browser/vorn/vorn_scheme.h"
#include "chrome/common/url_constants.h"
#include "chrome/common/webui_url_constants.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/browser_url_handler.h"
#include "content/public/common/url_constants.h"
#include "url/gurl.h"
#include "url/url_util.h"

namespace {

constexpr char kNewTabPageLocationOverride[] = "newtab_page_location_override";

// chrome://newtab/ loads the page that the preference names, when set.
bool HandleNewTabPageLocationOverride(GURL* url,
                                      content::BrowserContext* browser_context) {
  // The context is needed to reach the profile's preferences, so without one the URL stays as it
  // is.
  if (!url->SchemeIs(content::kChromeUIScheme) ||
      url->host_piece() != chrome::kChromeUINewTabHost || !browser_context) {
    return false;
  }
  const PrefService* prefs =
      Profile::FromBrowserContext(browser_context)->GetPrefs();
  // The lookup comes before GetString() because the preference may not be registered in this
  // profile.
  if (!prefs || !prefs->FindPreference(kNewTabPageLocationOverride))
    return false;
  std::string location = prefs->GetString(kNewTabPageLocationOverride);
  if (location.empty())
    return false;
  url::Component scheme;
  if (!url::ExtractScheme(location.data(), static_cast<int>(location.size()),
                          &scheme)) {
    location = "http://" + location;
  }
  const GURL override_url(location);
  // |*url| is assigned only after this check, so an unusable preference leaves the normal new tab
  // page in place.
  if (!override_url.is_valid())
    return false;
  *url = override_url;
  // True ends the rewriting: the later pairs don't see the override address.
  return true;
}

}  // namespace

ChromeContentBrowserClient::ChromeContentBrowserClient() = default;
ChromeContentBrowserClient::~ChromeContentBrowserClient() = default;

void ChromeContentBrowserClient::BrowserURLHandlerCreated(
    content::BrowserURLHandler* handler) {
  handler->AddHandlerPair(&HandleNewTabPageLocationOverride,
                          content::BrowserURLHandler::null_handler());
  for (const auto& part : extra_parts_)
    part->BrowserURLHandlerCreated(handler);
  handler->AddHandlerPair(&HandleChromeAboutAndChromeSyncRewrite,
                          content::BrowserURLHandler::null_handler());
  handler->AddHandlerPair(&search::HandleNewTabURLRewrite,
                          &search::HandleNewTabURLReverseRewrite);
  // Vorn: vorn URLs load the chrome pages; the WebUI pair below serves them.
  handler->AddHandlerPair(&vorn::RewriteVornURL,
                          content::BrowserURLHandler::null_handler());
  handler->AddHandlerPair(&ChromeContentBrowserClient::HandleWebUI,
                          &ChromeContentBrowserClient::HandleWebUIReverse);
}

void ChromeContentBrowserClient::GetAdditionalViewSourceSchemes(
    std::vector<std::string>* additional_schemes) {
  additional_schemes->push_back(chrome::kExtensionScheme);
}

// static
bool ChromeContentBrowserClient::HandleWebUI(
    GURL* url,
    content::BrowserContext* browser_context) {
  return (url->SchemeIs(content::kChromeUIScheme) ||
          url->SchemeIs(content::kChromeUIUntrustedScheme)) &&
         url->has_host();
}

// static
bool ChromeContentBrowserClient::HandleWebUIReverse(
    GURL* url,
    content::BrowserContext* browser_context) {
  // Nothing to undo; true keeps the shown URL following the settings page.
  return url->SchemeIs(content::kChromeUIScheme) &&
         url->host_piece() == chrome::kChromeUISettingsHost;
}

// Parts are asked in the order added, and one added after BrowserURLHandlerCreated() has run
// contributes no handlers to that list.
void ChromeContentBrowserClient::AddExtraPart(
    std::unique_ptr<ChromeContentBrowserClientParts> part) {
  extra_parts_.push_back(std::move(part));
}

void ChromeContentBrowserClient::OnNetworkServiceCreated(
    network::mojom::NetworkService* network_service) {
  // The network service can come up before the browser process object exists; the manager is then
  // created with a null Local State.
  PrefService* local_state = g_browser_process ? g_browser_process->local_state() : nullptr;
  if (!SystemNetworkContextManager::HasInstance())
    SystemNetworkContextManager::CreateInstance(local_state);
  // Runs for an existing manager as well, so a network service created anew is handed to the same
  // instance.
  SystemNetworkContextManager::GetInstance()->OnNetworkServiceCreated(network_service);
}
