#ifndef COMPONENTS_CRASH_CORE_APP_CRASH_REPORTER_CLIENT_H_
#define COMPONENTS_CRASH_CORE_APP_CRASH_REPORTER_CLIENT_H_

#include "base/files/file_path.h"

namespace crash_reporter {

// What the embedder tells crash reporting about itself. The defaults make a
// process that keeps no crash reports.
class CrashReporterClient {
 public:
  CrashReporterClient();
  CrashReporterClient(const CrashReporterClient&) = delete;
  CrashReporterClient& operator=(const CrashReporterClient&) = delete;
  virtual ~CrashReporterClient();

  // The folder of the crash report database; false when there is none.
  virtual bool GetCrashDumpLocation(base::FilePath* crash_dir);

  // True when a policy decides whether crash reports are sent, with the
  // policy's answer in |breakpad_enabled|.
  virtual bool ReportingIsEnforcedByPolicy(bool* breakpad_enabled);

  // An unattended browser (automation, bots) never uploads, whatever the
  // user's consent.
  virtual bool IsRunningUnattended();
};

// The client lives as long as the process; set it before crash reporting is
// initialised.
void SetCrashReporterClient(CrashReporterClient* client);
CrashReporterClient* GetCrashReporterClient();

}  // namespace crash_reporter

#endif  // COMPONENTS_CRASH_CORE_APP_CRASH_REPORTER_CLIENT_H_
