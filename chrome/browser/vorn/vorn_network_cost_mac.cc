/*
 * Turns each report of the system's path monitor into a cost of 0, 1 or 2 and stores it in Local
 * State. Reports arrive on a dispatch queue and reach the UI thread as posted tasks. Start and
 * stop share one monitor handle, and a non-null handle means that a monitor is running.
 */
#include "chrome/browser/vorn/vorn_network_cost_mac.h"

#include <Network/Network.h>
#include <dispatch/dispatch.h>

#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/single_thread_task_runner.h"
#include "chrome/browser/vorn/vorn_local_state.h"
#include "components/prefs/pref_service.h"

namespace vorn {
namespace {

// Retained from StartNetworkCostMac until StopNetworkCostMac; UI thread only.
nw_path_monitor_t& PathMonitor() {
  static nw_path_monitor_t monitor = nullptr;
  return monitor;
}

}  // namespace

void StartNetworkCostMac_block_invoke(
    const scoped_refptr<base::SingleThreadTaskRunner>& ui_task_runner,
    nw_path_t path) {
  // Stays 0 unless the path is satisfied, so an expensive path that is not usable yet counts as 0,
  // not 2.
  int cost = 0;
  if (nw_path_get_status(path) == nw_path_status_satisfied)
    cost = nw_path_is_expensive(path) || nw_path_is_constrained(path) ? 2 : 1;
  // Preferences are written on the UI thread only; this block runs on
  // whichever thread of the queue is free.
  ui_task_runner->PostTask(FROM_HERE, base::BindOnce(&SetNetworkCostPref, cost));
}

void StartNetworkCostMac() {
  nw_path_monitor_t& monitor = PathMonitor();
  if (monitor)
    return;
  monitor = nw_path_monitor_create();
  // Taken here because the handler runs on a queue thread, where the current default would not be
  // the UI thread's.
  scoped_refptr<base::SingleThreadTaskRunner> ui_task_runner =
      base::SingleThreadTaskRunner::GetCurrentDefault();
  nw_path_monitor_set_queue(monitor, dispatch_get_global_queue(QOS_CLASS_UTILITY, 0));
  nw_path_monitor_set_update_handler(monitor, [ui_task_runner](nw_path_t path) {
    StartNetworkCostMac_block_invoke(ui_task_runner, path);
  });
  nw_path_monitor_start(monitor);
}

void SetNetworkCostPref(int cost) {
  PrefService* local_state = LocalState();
  if (!local_state)
    return;
  local_state->SetInteger(kNetworkCost, cost);
}

void StopNetworkCostMac() {
  nw_path_monitor_t& monitor = PathMonitor();
  if (!monitor)
    return;
  nw_path_monitor_cancel(monitor);
  nw_path_monitor_t released = monitor;
  monitor = nullptr;
  nw_release(released);
}

}  // namespace vorn
