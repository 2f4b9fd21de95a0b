#include "chrome/browser/vorn/vorn_limiter.h"

#include "components/prefs/pref_registry_simple.h"

namespace vorn {

void RegisterLimiterPrefs(PrefRegistrySimple* registry) {
  registry->RegisterBooleanPref(kLimitsRamEnabled, false);
  registry->RegisterIntegerPref(kLimitsRamMb, 4096);
  registry->RegisterBooleanPref(kLimitsCpuEnabled, false);
  registry->RegisterIntegerPref(kLimitsCpuPercent, 50);
  registry->RegisterBooleanPref(kLimitsNetworkEnabled, false);
  registry->RegisterIntegerPref(kLimitsNetworkKbps, 2048);
  registry->RegisterDictionaryPref(kLimitsStatus);
}

}  // namespace vorn
