#ifndef EXTENSIONS_BROWSER_EXTENSION_PREFS_OBSERVER_H_
#define EXTENSIONS_BROWSER_EXTENSION_PREFS_OBSERVER_H_

#include "base/observer_list_types.h"
#include "extensions/common/extension_id.h"

namespace extensions {

class ExtensionPrefsObserver : public base::CheckedObserver {
 public:
  // An extension's preference record is being deleted; its entry is still in
  // "extensions.settings" while this runs.
  virtual void OnExtensionPrefsDeleted(const ExtensionId& extension_id) {}
};

}  // namespace extensions

#endif  // EXTENSIONS_BROWSER_EXTENSION_PREFS_OBSERVER_H_
