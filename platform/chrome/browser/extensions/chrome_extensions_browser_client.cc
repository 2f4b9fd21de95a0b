/*
 * Answers the extensions layer's questions about a context by converting it to its Profile, and
 * hands out the singleton factory that finds a context's extension system.
 */
#include "chrome/browser/extensions/chrome_extensions_browser_client.h"

#include "chrome/browser/extensions/chrome_extension_system_factory.h"
#include "chrome/browser/profiles/profile.h"

namespace extensions {

ChromeExtensionsBrowserClient::ChromeExtensionsBrowserClient() = default;
ChromeExtensionsBrowserClient::~ChromeExtensionsBrowserClient() = default;

// The context is not mapped to its original profile first, so an off-the-record context gets
// whatever its own Profile returns.
PrefService* ChromeExtensionsBrowserClient::GetPrefServiceForContext(
    content::BrowserContext* context) {
  return Profile::FromBrowserContext(context)->GetPrefs();
}

content::BrowserContext* ChromeExtensionsBrowserClient::GetOriginalContext(
    content::BrowserContext* context) {
  return Profile::FromBrowserContext(context)->GetOriginalProfile();
}

ExtensionSystemProvider* ChromeExtensionsBrowserClient::GetExtensionSystemFactory() {
  return ChromeExtensionSystemFactory::GetInstance();
}

}  // namespace extensions
