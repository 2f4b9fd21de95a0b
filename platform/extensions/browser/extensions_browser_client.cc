/*
 * Holds the process-wide client pointer, which Set() must fill before Get() is used.
 */
#include "extensions/browser/extensions_browser_client.h"

#include "base/check.h"

namespace extensions {
namespace {

ExtensionsBrowserClient* g_extensions_browser_client = nullptr;

}  // namespace

ExtensionsBrowserClient::ExtensionsBrowserClient() = default;
ExtensionsBrowserClient::~ExtensionsBrowserClient() = default;

// static
ExtensionsBrowserClient* ExtensionsBrowserClient::Get() {
  CHECK(g_extensions_browser_client) << "no ExtensionsBrowserClient installed";
  return g_extensions_browser_client;
}

// static
bool ExtensionsBrowserClient::IsInstalled() {
  return g_extensions_browser_client != nullptr;
}

// static
void ExtensionsBrowserClient::Set(ExtensionsBrowserClient* client) {
  // The previous client is replaced without being deleted; its owner should clear the pointer
  // before destroying it, or Get() would return a dangling one.
  g_extensions_browser_client = client;
}

}  // namespace extensions
