#ifndef CHROME_APP_CHROME_CRASH_REPORTER_CLIENT_H_
#define CHROME_APP_CHROME_CRASH_REPORTER_CLIENT_H_

#include "base/no_destructor.h"
#include "components/crash/core/app/crash_reporter_client.h"

// The browser's crash reporter client: the database lies in "Crashpad" in the
// user-data folder, no policy decides, and a run with CHROME_HEADLESS in its
// environment is unattended.
class ChromeCrashReporterClient : public crash_reporter::CrashReporterClient {
 public:
  // Installs the process's one instance (kept to the end of the process).
  static void Create();

  ChromeCrashReporterClient(const ChromeCrashReporterClient&) = delete;
  ChromeCrashReporterClient& operator=(const ChromeCrashReporterClient&) = delete;

  bool GetCrashDumpLocation(base::FilePath* crash_dir) override;
  bool ReportingIsEnforcedByPolicy(bool* breakpad_enabled) override;
  bool IsRunningUnattended() override;

 private:
  friend class base::NoDestructor<ChromeCrashReporterClient>;
  ChromeCrashReporterClient();
  ~ChromeCrashReporterClient() override;
};

#endif  // CHROME_APP_CHROME_CRASH_REPORTER_CLIENT_H_
