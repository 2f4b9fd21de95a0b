/*
 * Holds the process-wide crash reporting client and the default answers an embedder can override.
 */
#include "components/crash/core/app/crash_reporter_client.h"

namespace crash_reporter {
namespace {

// Not owned, and null until a client is set, so callers have to check for null.
CrashReporterClient* g_client = nullptr;

}  // namespace

CrashReporterClient::CrashReporterClient() = default;
CrashReporterClient::~CrashReporterClient() = default;

bool CrashReporterClient::GetCrashDumpLocation(base::FilePath* crash_dir) {
  return false;
}

bool CrashReporterClient::ReportingIsEnforcedByPolicy(bool* breakpad_enabled) {
  return false;
}

// With this default, consent alone does not turn uploads on in SetUploadConsent.
bool CrashReporterClient::IsRunningUnattended() {
  return true;
}

void SetCrashReporterClient(CrashReporterClient* client) {
  g_client = client;
}

CrashReporterClient* GetCrashReporterClient() {
  return g_client;
}

}  // namespace crash_reporter
