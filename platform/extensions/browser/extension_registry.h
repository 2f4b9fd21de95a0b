#ifndef EXTENSIONS_BROWSER_EXTENSION_REGISTRY_H_
#define EXTENSIONS_BROWSER_EXTENSION_REGISTRY_H_

#include "base/memory/scoped_refptr.h"
#include "base/observer_list.h"
#include "extensions/browser/extension_registry_observer.h"
#include "extensions/common/extension.h"
#include "extensions/common/extension_set.h"

namespace content {
class BrowserContext;
}

namespace extensions {

// The extensions a profile knows, by state. An off-the-record profile shares
// the registry of its regular profile.
class ExtensionRegistry {
 public:
  enum IncludeFlag {
    NONE = 0,
    ENABLED = 1 << 0,
    DISABLED = 1 << 1,
    EVERYTHING = ENABLED | DISABLED,
  };

  explicit ExtensionRegistry(content::BrowserContext* browser_context);
  ExtensionRegistry(const ExtensionRegistry&) = delete;
  ExtensionRegistry& operator=(const ExtensionRegistry&) = delete;
  ~ExtensionRegistry();

  // The registry of |context|'s regular profile, made on first use.
  static ExtensionRegistry* Get(content::BrowserContext* context);

  content::BrowserContext* browser_context() const { return browser_context_; }
  const ExtensionSet& enabled_extensions() const { return enabled_extensions_; }
  const ExtensionSet& disabled_extensions() const { return disabled_extensions_; }

  // Null when no set in |include_mask| holds |id|.
  const Extension* GetExtensionById(const ExtensionId& id, int include_mask) const;

  // False, changing nothing, when the set already holds the id.
  bool AddEnabled(scoped_refptr<const Extension> extension);
  bool RemoveEnabled(const ExtensionId& id);
  bool AddDisabled(scoped_refptr<const Extension> extension);
  bool RemoveDisabled(const ExtensionId& id);

  // Tells the observers that the enabled |extension| has loaded.
  void TriggerOnLoaded(const Extension* extension);

  void AddObserver(ExtensionRegistryObserver* observer);
  void RemoveObserver(ExtensionRegistryObserver* observer);

 private:
  content::BrowserContext* const browser_context_;
  ExtensionSet enabled_extensions_;
  ExtensionSet disabled_extensions_;
  base::ObserverList<ExtensionRegistryObserver> observers_;
};

}  // namespace extensions

#endif  // EXTENSIONS_BROWSER_EXTENSION_REGISTRY_H_
