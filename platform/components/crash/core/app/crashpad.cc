/*
 * Keeps the browser process's crash report database and decides whether its reports may be
 * uploaded. InitializeCrashpad has to succeed first; without a database, setting consent does
 * nothing and uploads read as off.
 */
#include "components/crash/core/app/crashpad.h"

#include <memory>

#include "base/files/file_path.h"
#include "base/no_destructor.h"
#include "components/crash/core/app/crash_report_database.h"
#include "components/crash/core/app/crash_reporter_client.h"

namespace crash_reporter {
namespace {

// NoDestructor leaves the pointer alive through process exit, so no destructor order matters.
std::unique_ptr<CrashReportDatabase>& Database() {
  static base::NoDestructor<std::unique_ptr<CrashReportDatabase>> database;
  return *database;
}

}  // namespace

bool InitializeCrashpad(bool initial_client, const std::string& process_type) {
  // Child processes hand their reports to the browser's handler and keep no
  // database of their own.
  if (!initial_client || !process_type.empty())
    return false;
  CrashReporterClient* client = GetCrashReporterClient();
  base::FilePath location;
  if (!client || !client->GetCrashDumpLocation(&location))
    return false;
  // If the folder cannot be made this stores null, which also drops a database opened earlier.
  Database() = CrashReportDatabase::Initialize(location);
  return Database() != nullptr;
}

void SetUploadConsent(bool consent) {
  CrashReportDatabase* database = Database().get();
  if (!database)
    return;
  CrashReporterClient* client = GetCrashReporterClient();
  bool enable_uploads = false;
  // A policy's answer is taken as it is. Otherwise consent counts only for an attended browser:
  // true with IsRunningUnattended() also true gives false.
  if (!client || !client->ReportingIsEnforcedByPolicy(&enable_uploads))
    enable_uploads = consent && client && !client->IsRunningUnattended();
  database->SetUploadsEnabled(enable_uploads);
}

bool GetUploadsEnabled() {
  CrashReportDatabase* database = Database().get();
  return database && database->GetUploadsEnabled();
}

void ResetCrashpadForTesting() {
  Database().reset();
}

}  // namespace crash_reporter
