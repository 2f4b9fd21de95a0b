#include "chrome/browser/chrome_browser_main.h"

#include "chrome/browser/vorn/vorn_crash_reports.h"
#include "chrome/browser/vorn/vorn_limiter.h"
#include "chrome/browser/vorn/vorn_native_host.h"
#include "chrome/browser/vorn/vorn_network_cost_mac.h"

ChromeBrowserMainParts::ChromeBrowserMainParts() = default;
ChromeBrowserMainParts::~ChromeBrowserMainParts() = default;

void ChromeBrowserMainParts::AddParts(std::unique_ptr<ChromeBrowserMainExtraParts> parts) {
  chrome_extra_parts_.push_back(std::move(parts));
}

int ChromeBrowserMainParts::PreMainMessageLoopRun() {
  Step("PreMainMessageLoopRun");
  return PreMainMessageLoopRunImpl();
}

int ChromeBrowserMainParts::PreMainMessageLoopRunImpl() {
  // The platform's profile, window and service start-up happen before this
  // point; the stage ends with PostBrowserStart.
  PostBrowserStart();
  return 0;
}

void ChromeBrowserMainParts::PostBrowserStart() {
  Step("PostBrowserStart:trace");
  for (auto& parts : chrome_extra_parts_)
    parts->PostBrowserStart();
  Step("PostBrowserStart:extra_parts");

  // Vorn: the product's browser-wide services.
  vorn::StartLimiter();
  vorn::WatchCrashReportsPref();
  vorn::RegisterNativeHosts();
  vorn::StartNetworkCostMac();

  // From here on the browser handles the messages of other launches.
  process_singleton_unlocked_ = true;
  Step("PostBrowserStart:unlock_process_singleton");
  Step("PostBrowserStart:delete_old_webrtc_logs");
  Step("PostBrowserStart:startup_complete");
}

void ChromeBrowserMainParts::PostMainMessageLoopRun() {
  Step("PostMainMessageLoopRun:trace");
  Step("PostMainMessageLoopRun:upgrade_detector_shutdown");

  // Vorn: the product's browser-wide services stop.
  vorn::ResetLimiter(nullptr);
  vorn::StopWatchingCrashReportsPref();
  vorn::StopNetworkCostMac();

  Step("PostMainMessageLoopRun:arm_shutdown_hang_watcher");
  for (auto& parts : chrome_extra_parts_)
    parts->PostMainMessageLoopRun();
}
