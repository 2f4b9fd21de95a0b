/*
 * Looks up a context's ExtensionSystem through the provider of the installed
 * ExtensionsBrowserClient, so a client must be set before Get() is called.
 */
#include "extensions/browser/extension_system.h"

#include "extensions/browser/extension_system_provider.h"
#include "extensions/browser/extensions_browser_client.h"

namespace extensions {

ExtensionSystem::ExtensionSystem() = default;
ExtensionSystem::~ExtensionSystem() = default;

// static
ExtensionSystem* ExtensionSystem::Get(content::BrowserContext* context) {
  return ExtensionsBrowserClient::Get()->GetExtensionSystemFactory()->GetForBrowserContext(
      context);
}

}  // namespace extensions
