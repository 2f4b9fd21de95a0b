#ifndef EXTENSIONS_BROWSER_EXTENSION_REGISTRY_OBSERVER_H_
#define EXTENSIONS_BROWSER_EXTENSION_REGISTRY_OBSERVER_H_

#include "base/observer_list_types.h"

namespace content {
class BrowserContext;
}

namespace extensions {

class Extension;

class ExtensionRegistryObserver : public base::CheckedObserver {
 public:
  // |extension| has been enabled and its code loaded.
  virtual void OnExtensionLoaded(content::BrowserContext* browser_context,
                                 const Extension* extension) {}
};

}  // namespace extensions

#endif  // EXTENSIONS_BROWSER_EXTENSION_REGISTRY_OBSERVER_H_
