#ifndef EXTENSIONS_BROWSER_EXTENSIONS_BROWSER_CLIENT_H_
#define EXTENSIONS_BROWSER_EXTENSIONS_BROWSER_CLIENT_H_

class PrefService;

namespace content {
class BrowserContext;
}

namespace extensions {

class ExtensionSystemProvider;

// What the extensions layer needs from the browser that embeds it, which
// knows what a profile is. The embedder installs one at start-up.
class ExtensionsBrowserClient {
 public:
  ExtensionsBrowserClient();
  ExtensionsBrowserClient(const ExtensionsBrowserClient&) = delete;
  ExtensionsBrowserClient& operator=(const ExtensionsBrowserClient&) = delete;
  virtual ~ExtensionsBrowserClient();

  // The installed client. CHECKs when there is none.
  static ExtensionsBrowserClient* Get();
  // False in a process that runs no extensions (some unit tests).
  static bool IsInstalled();
  // Installs |client| (null removes it); the caller keeps ownership.
  static void Set(ExtensionsBrowserClient* client);

  // The preference store of |context|'s profile.
  virtual PrefService* GetPrefServiceForContext(content::BrowserContext* context) = 0;
  // The regular profile an off-the-record one belongs to; |context| itself
  // for a regular profile.
  virtual content::BrowserContext* GetOriginalContext(content::BrowserContext* context) = 0;
  virtual ExtensionSystemProvider* GetExtensionSystemFactory() = 0;
};

}  // namespace extensions

#endif  // EXTENSIONS_BROWSER_EXTENSIONS_BROWSER_CLIENT_H_
