#include "chrome/browser/vorn/vorn_app_rail_prefs.h"

#include <optional>
#include <string>

#include "base/json/json_writer.h"
#include "base/time/time.h"
#include "chrome/browser/browser_process.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"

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

void SendSidebarRequest(base::Value::Dict& request) {
  const base::Time now = base::Time::Now();
  const double at =
      now.is_null() ? 0.0 : (now - base::Time::UnixEpoch()).InMicroseconds() / 1000.0;
  request.Set("at", at);
  const std::optional<std::string> json = base::WriteJson(request, /*max_depth=*/200);
  if (!json)
    return;
  PrefService* local_state = g_browser_process ? g_browser_process->local_state() : nullptr;
  if (local_state)
    local_state->SetString(kSidebarRequest, *json);
}

}  // namespace vorn
