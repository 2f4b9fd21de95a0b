/*
 * Installs client_ as the global ExtensionsBrowserClient while this object lives, and clears it
 * before client_ is destroyed.
 */
#include "chrome/browser/extensions/test/scoped_chrome_extensions_browser_client.h"

namespace extensions {

ScopedChromeExtensionsBrowserClient::ScopedChromeExtensionsBrowserClient() {
  ExtensionsBrowserClient::Set(&client_);
}

ScopedChromeExtensionsBrowserClient::~ScopedChromeExtensionsBrowserClient() {
  ExtensionsBrowserClient::Set(nullptr);
}

}  // namespace extensions
