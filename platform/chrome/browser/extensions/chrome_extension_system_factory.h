#ifndef CHROME_BROWSER_EXTENSIONS_CHROME_EXTENSION_SYSTEM_FACTORY_H_
#define CHROME_BROWSER_EXTENSIONS_CHROME_EXTENSION_SYSTEM_FACTORY_H_

#include "base/no_destructor.h"
#include "chrome/browser/extensions/chrome_extension_system.h"
#include "extensions/browser/extension_system_provider.h"

namespace extensions {

// Makes each regular profile's ChromeExtensionSystem on first use and keeps
// it with the profile; an off-the-record profile gets its regular profile's.
class ChromeExtensionSystemFactory : public ExtensionSystemProvider {
 public:
  static ChromeExtensionSystemFactory* GetInstance();

  ChromeExtensionSystemFactory(const ChromeExtensionSystemFactory&) = delete;
  ChromeExtensionSystemFactory& operator=(const ChromeExtensionSystemFactory&) = delete;

  // ExtensionSystemProvider:
  ChromeExtensionSystem* GetForBrowserContext(content::BrowserContext* context) override;

 private:
  friend class base::NoDestructor<ChromeExtensionSystemFactory>;

  ChromeExtensionSystemFactory();
  ~ChromeExtensionSystemFactory() override;
};

}  // namespace extensions

#endif  // CHROME_BROWSER_EXTENSIONS_CHROME_EXTENSION_SYSTEM_FACTORY_H_
