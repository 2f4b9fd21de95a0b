#ifndef EXTENSIONS_BROWSER_EXTENSION_SYSTEM_PROVIDER_H_
#define EXTENSIONS_BROWSER_EXTENSION_SYSTEM_PROVIDER_H_

namespace content {
class BrowserContext;
}

namespace extensions {

class ExtensionSystem;

// Hands out the ExtensionSystem of a profile; the embedder provides it.
class ExtensionSystemProvider {
 public:
  virtual ~ExtensionSystemProvider() = default;

  virtual ExtensionSystem* GetForBrowserContext(content::BrowserContext* context) = 0;
};

}  // namespace extensions

#endif  // EXTENSIONS_BROWSER_EXTENSION_SYSTEM_PROVIDER_H_
