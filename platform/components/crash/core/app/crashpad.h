#ifndef COMPONENTS_CRASH_CORE_APP_CRASHPAD_H_
#define COMPONENTS_CRASH_CORE_APP_CRASHPAD_H_

#include <string>

namespace crash_reporter {

// Sets up crash reporting for this process: the browser process (the
// initial client, empty |process_type|) opens the crash report database in
// the folder that the crash reporter client names. Without a client or a
// folder, crash reporting stays uninitialised. True when a database is open.
bool InitializeCrashpad(bool initial_client, const std::string& process_type);

// The user's consent to upload crash reports. Does nothing when crash
// reporting was never initialised. A policy that enforces crash reporting
// decides alone; otherwise uploads are on exactly when |consent| is true and
// the browser is not running unattended. The result goes into the
// database's upload setting.
void SetUploadConsent(bool consent);

// The database's upload setting; false without a database.
bool GetUploadsEnabled();

// Closes the database, leaving the process as if crash reporting had never
// been initialised.
void ResetCrashpadForTesting();

}  // namespace crash_reporter

#endif  // COMPONENTS_CRASH_CORE_APP_CRASHPAD_H_
