#include "chrome/browser/vorn/vorn_app_rail_prefs.h"

#include "components/prefs/pref_registry_simple.h"

namespace vorn {

void RegisterAppRailPrefs(PrefRegistrySimple* registry) {
  registry->RegisterListPref(kSidebarApps);
  registry->RegisterListPref(kSidebarEarn);
  registry->RegisterBooleanPref(kSidebarRail, true);
  registry->RegisterStringPref(kSidebarOpenApp, "");
  registry->RegisterStringPref(kSidebarExpand, "");
  registry->RegisterStringPref(kSidebarOpenMode, "panel");
  registry->RegisterStringPref(kSidebarSplit, "");
  registry->RegisterStringPref(kSidebarRequest, "");
  registry->RegisterStringPref(kSidebarNudge, "");
  registry->RegisterStringPref(kSidebarAccount, "");
}

}  // namespace vorn
