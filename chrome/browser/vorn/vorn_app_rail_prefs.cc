/*
 * Declares the sidebar keys with their defaults and passes requests on to WriteRequestRecord,
 * which stores them under one key, so a new request replaces the one before.
 */
#include "chrome/browser/vorn/vorn_app_rail_prefs.h"

#include "chrome/browser/vorn/vorn_local_state.h"
#include "components/prefs/pref_registry_simple.h"

namespace vorn {

void RegisterAppRailPrefs(PrefRegistrySimple* registry) {
  registry->RegisterListPref(kSidebarApps);
  registry->RegisterListPref(kSidebarEarn);
  registry->RegisterBooleanPref(kSidebarRail, true);
  registry->RegisterStringPref(kSidebarOpenApp, "");
  registry->RegisterStringPref(kSidebarExpand, "");
  // Alone among the string keys this has a non-empty default, so readers get a mode before one is
  // set.
  registry->RegisterStringPref(kSidebarOpenMode, "panel");
  registry->RegisterStringPref(kSidebarSplit, "");
  registry->RegisterStringPref(kSidebarRequest, "");
  registry->RegisterStringPref(kSidebarNudge, "");
  registry->RegisterStringPref(kSidebarAccount, "");
}

void SendSidebarRequest(base::Value::Dict& request) {
  WriteRequestRecord(kSidebarRequest, request);
}

}  // namespace vorn
