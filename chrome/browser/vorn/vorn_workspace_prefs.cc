/*
 * Registers both workspace preferences as strings that are empty until something writes them.
 */
#include "chrome/browser/vorn/vorn_workspace_prefs.h"

#include "components/prefs/pref_registry_simple.h"

namespace vorn {

void RegisterWorkspacePrefs(PrefRegistrySimple* registry) {
  registry->RegisterStringPref(kWorkspaces, "");
  registry->RegisterStringPref(kWorkspaceRequest, "");
}

}  // namespace vorn
