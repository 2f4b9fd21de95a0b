#include "chrome/browser/prefs/browser_prefs.h"

#include "chrome/browser/vorn/vorn_app_rail_prefs.h"
#include "chrome/browser/vorn/vorn_limiter.h"
#include "chrome/browser/vorn/vorn_workspace_prefs.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/pref_registry_simple.h"

void RegisterLocalState(PrefRegistrySimple* registry) {
  // Vorn: the product's Local State keys, declared before any platform key.
  vorn::RegisterLimiterPrefs(registry);
  registry->RegisterBooleanPref("vorn.crash_reports", false);
  registry->RegisterIntegerPref("vorn.network.cost", 0);
  vorn::RegisterAppRailPrefs(registry);
  vorn::RegisterWorkspacePrefs(registry);

  // The platform's own registrations, in its order (only the keys this
  // browser's layers read are kept).
  registry->RegisterStringPref("autofill.ablation_seed", "");
  registry->RegisterBooleanPref("browser.command_line_flag_security_warnings_enabled", true);
  registry->RegisterBooleanPref("browser.suppress_unsupported_os_warning", false);
  registry->RegisterStringPref("intl.app_locale", "");
  registry->RegisterBooleanPref("user_experience_metrics.reporting_enabled", false);
}

namespace chrome {

void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry, const std::string& locale) {
  using user_prefs::PrefRegistrySyncable;
  // The platform's extension-preference registration.
  registry->RegisterDictionaryPref("extensions.settings");
  registry->RegisterListPref("extensions.pinned_extensions",
                             PrefRegistrySyncable::SYNCABLE_PREF);
  // The platform's side-panel and browser user-interface registrations.
  registry->RegisterDictionaryPref("side_panel.id_to_width");
  registry->RegisterBooleanPref("browser.split_view_drag_and_drop_enabled", true,
                                PrefRegistrySyncable::SYNCABLE_PREF);
  registry->RegisterStringPref("homepage", "");
  registry->RegisterBooleanPref("homepage_is_newtabpage", true);
  registry->RegisterStringPref("newtab_page_location_override", "");
  registry->RegisterBooleanPref("media_router.media_remoting.enabled", true);
  registry->RegisterIntegerPref("performance_tuning.high_efficiency_mode.state", 0);

  registry->RegisterBooleanPref("extensions.pinned_by_default", true,
                                PrefRegistrySyncable::SYNCABLE_PREF);
  // Vorn: the toolbar pin of the companion extension happens once a profile.
  registry->RegisterBooleanPref("vorn.toolbar_pinned_once", false);
  registry->RegisterDictionaryPref("extensions.chrome_url_overrides");
}

}  // namespace chrome
