#ifndef CHROME_BROWSER_VORN_VORN_NETWORK_COST_MAC_H_
#define CHROME_BROWSER_VORN_VORN_NETWORK_COST_MAC_H_

#include <Network/Network.h>

#include "base/memory/scoped_refptr.h"

namespace base {
class SingleThreadTaskRunner;
}

namespace vorn {

// How costly the current network path is (Local State, integer): 0 no usable
// path, 1 a normal one, 2 an expensive or constrained (low data mode) one.
inline constexpr char kNetworkCost[] = "vorn.network.cost";

// Starts the system's network path monitor, which reports on the utility
// global dispatch queue; each report's cost is written on the UI thread.
// Browser start-up calls it on the UI thread; a monitor already running is
// kept.
void StartNetworkCostMac();

// The monitor's update handler, on the dispatch queue: turns |path| into a
// cost and posts it to |ui_task_runner|.
void StartNetworkCostMac_block_invoke(
    const scoped_refptr<base::SingleThreadTaskRunner>& ui_task_runner,
    nw_path_t path);

// Writes "vorn.network.cost" while the browser process and its Local State
// exist; a late report after they are gone is dropped. UI thread.
void SetNetworkCostPref(int cost);

// Cancels and releases the monitor at shutdown; nothing when none runs.
void StopNetworkCostMac();

}  // namespace vorn

#endif  // CHROME_BROWSER_VORN_VORN_NETWORK_COST_MAC_H_
