#ifndef CHROME_BROWSER_VORN_VORN_APP_RAIL_PREFS_H_
#define CHROME_BROWSER_VORN_VORN_APP_RAIL_PREFS_H_

#include "base/values.h"

class PrefRegistrySimple;

namespace vorn {

inline constexpr char kSidebarApps[] = "vorn.sidebar.apps";
inline constexpr char kSidebarEarn[] = "vorn.sidebar.earn";
inline constexpr char kSidebarRail[] = "vorn.sidebar.rail";
inline constexpr char kSidebarOpenApp[] = "vorn.sidebar.open_app";
inline constexpr char kSidebarExpand[] = "vorn.sidebar.expand";
inline constexpr char kSidebarOpenMode[] = "vorn.sidebar.open_mode";
inline constexpr char kSidebarSplit[] = "vorn.sidebar.split";
inline constexpr char kSidebarRequest[] = "vorn.sidebar.request";
inline constexpr char kSidebarNudge[] = "vorn.sidebar.nudge";
inline constexpr char kSidebarAccount[] = "vorn.sidebar.account";

// The prefix of an earn or account item's "url" that names an app to open
// rather than an address.
inline constexpr char kPanelAddressPrefix[] = "panel:";

// Declares the rail's ten Local State keys.
void RegisterAppRailPrefs(PrefRegistrySimple* registry);

// Stamps |request| with "at" (wall-clock milliseconds since the Unix epoch,
// fraction kept, so that every request is a change) and stores its compact
// JSON text in "vorn.sidebar.request" for the companion extension. A request
// that cannot be written as JSON, or a missing Local State, drops it.
void SendSidebarRequest(base::Value::Dict& request);

}  // namespace vorn

#endif  // CHROME_BROWSER_VORN_VORN_APP_RAIL_PREFS_H_
