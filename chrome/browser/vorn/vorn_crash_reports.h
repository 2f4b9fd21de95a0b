#ifndef CHROME_BROWSER_VORN_VORN_CRASH_REPORTS_H_
#define CHROME_BROWSER_VORN_VORN_CRASH_REPORTS_H_

namespace vorn {

// The user's switch for sending crash reports (Local State, boolean).
inline constexpr char kCrashReports[] = "vorn.crash_reports";

// Keeps the crash reporter's upload consent equal to "vorn.crash_reports":
// watches the preference (replacing a watcher already running) and applies
// its current value once. Browser start-up calls it on the UI thread.
void WatchCrashReportsPref();

// Passes "vorn.crash_reports" to the crash reporter's upload consent; false
// when there is no browser process, no Local State or no such preference.
void ApplyCrashReportsPref();

// Ends the watch at shutdown; the consent keeps the last value applied. Does
// nothing when no watch was started.
void StopWatchingCrashReportsPref();

}  // namespace vorn

#endif  // CHROME_BROWSER_VORN_VORN_CRASH_REPORTS_H_
