#ifndef EXTENSIONS_BROWSER_EXTENSION_SYSTEM_H_
#define EXTENSIONS_BROWSER_EXTENSION_SYSTEM_H_

namespace base {
class OneShotEvent;
}

namespace content {
class BrowserContext;
}

namespace extensions {

// A profile's extension machinery. It starts once, when the browser calls
// InitForRegularProfile() for the profile; an off-the-record profile uses
// the system of its regular profile.
class ExtensionSystem {
 public:
  ExtensionSystem();
  ExtensionSystem(const ExtensionSystem&) = delete;
  ExtensionSystem& operator=(const ExtensionSystem&) = delete;
  virtual ~ExtensionSystem();

  static ExtensionSystem* Get(content::BrowserContext* context);

  // Loads the profile's extensions and then signals ready(). Later calls do
  // nothing.
  virtual void InitForRegularProfile(bool extensions_enabled) = 0;

  // True once every extension known at start-up has been loaded.
  virtual bool is_ready() const = 0;
  // Signalled right after is_ready() becomes true.
  virtual const base::OneShotEvent& ready() const = 0;
};

}  // namespace extensions

#endif  // EXTENSIONS_BROWSER_EXTENSION_SYSTEM_H_
