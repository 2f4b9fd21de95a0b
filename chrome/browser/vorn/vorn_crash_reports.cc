#include "chrome/browser/vorn/vorn_crash_reports.h"

#include <memory>
#include <utility>

#include "base/functional/bind.h"
#include "base/no_destructor.h"
#include "chrome/browser/vorn/vorn_local_state.h"
#include "components/crash/core/app/crashpad.h"
#include "components/prefs/pref_change_registrar.h"
#include "components/prefs/pref_service.h"

namespace vorn {
namespace {

// The one registrar of the browser process, between start-up and shutdown.
std::unique_ptr<PrefChangeRegistrar>& CrashReportsRegistrar() {
  static base::NoDestructor<std::unique_ptr<PrefChangeRegistrar>> registrar;
  return *registrar;
}

}  // namespace

void WatchCrashReportsPref() {
  auto registrar = std::make_unique<PrefChangeRegistrar>();
  // Without a Local State there is nothing to watch; uploads stay off.
  if (PrefService* local_state = LocalState()) {
    registrar->Init(local_state);
    registrar->Add(kCrashReports, base::BindRepeating(&ApplyCrashReportsPref));
  }
  CrashReportsRegistrar() = std::move(registrar);
  ApplyCrashReportsPref();
}

void ApplyCrashReportsPref() {
  bool enabled = false;
  PrefService* local_state = LocalState();
  if (local_state && local_state->FindPreference(kCrashReports))
    enabled = local_state->GetBoolean(kCrashReports);
  crash_reporter::SetUploadConsent(enabled);
}

void StopWatchingCrashReportsPref() {
  std::unique_ptr<PrefChangeRegistrar> registrar = std::move(CrashReportsRegistrar());
}

}  // namespace vorn
