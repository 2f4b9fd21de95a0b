/*
 * Tells the crash reporting component where dumps go and whether anyone is at the machine, through
 * one client that Create() installs and that is never destroyed.
 */
#include "chrome/app/chrome_crash_reporter_client.h"

#include <stdlib.h>

#include "base/no_destructor.h"
#include "base/path_service.h"
#include "chrome/common/chrome_paths.h"

// static
void ChromeCrashReporterClient::Create() {
  static base::NoDestructor<ChromeCrashReporterClient> client;
  crash_reporter::SetCrashReporterClient(client.get());
}

ChromeCrashReporterClient::ChromeCrashReporterClient() = default;
ChromeCrashReporterClient::~ChromeCrashReporterClient() = default;

// Fails, leaving |*crash_dir| as it was, when the user-data folder can't be resolved.
bool ChromeCrashReporterClient::GetCrashDumpLocation(base::FilePath* crash_dir) {
  base::FilePath user_data;
  if (!base::PathService::Get(chrome::DIR_USER_DATA, &user_data))
    return false;
  *crash_dir = user_data.Append("Crashpad");
  return true;
}

bool ChromeCrashReporterClient::ReportingIsEnforcedByPolicy(bool* breakpad_enabled) {
  // No managed policy reaches this build.
  return false;
}

bool ChromeCrashReporterClient::IsRunningUnattended() {
  // Only the variable's presence counts, so CHROME_HEADLESS=0 is unattended too.
  const char* headless = getenv("CHROME_HEADLESS");
  return headless != nullptr;
}
