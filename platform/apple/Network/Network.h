#ifndef NETWORK_NETWORK_H_
#define NETWORK_NETWORK_H_

// The path-monitor part of the macOS Network framework's C interface, for
// Linux. Objects are reference counted: a create call returns one reference,
// nw_retain adds one, nw_release drops one. Blocks become copyable function
// objects (see <dispatch/dispatch.h>).

#include <dispatch/dispatch.h>

#include <functional>

struct nw_path;
struct nw_path_monitor;
typedef struct nw_path* nw_path_t;
typedef struct nw_path_monitor* nw_path_monitor_t;

typedef enum {
  nw_path_status_invalid = 0,
  nw_path_status_satisfied = 1,
  nw_path_status_unsatisfied = 2,
  nw_path_status_satisfiable = 3,
} nw_path_status_t;

// Runs on the monitor's queue for each path. |path| is valid during the call;
// retain it to keep it longer.
using nw_path_monitor_update_handler_t = std::function<void(nw_path_t path)>;

void* nw_retain(void* object);
void nw_release(void* object);

// A monitor of the system's preferred path over all interfaces.
nw_path_monitor_t nw_path_monitor_create(void);
// Set both before starting.
void nw_path_monitor_set_queue(nw_path_monitor_t monitor, dispatch_queue_t queue);
void nw_path_monitor_set_update_handler(nw_path_monitor_t monitor,
                                        nw_path_monitor_update_handler_t update_handler);
// Delivers the current path on the queue soon after, then every change, until
// cancelled. A monitor can be started once.
void nw_path_monitor_start(nw_path_monitor_t monitor);
// Stops delivery. A path already on its way through the queue may still
// reach the handler once; nothing after that. The monitor keeps itself alive
// while it runs; after cancelling, the caller's release frees it.
void nw_path_monitor_cancel(nw_path_monitor_t monitor);

nw_path_status_t nw_path_get_status(nw_path_t path);
// A path over a cellular or personal-hotspot interface, say.
bool nw_path_is_expensive(nw_path_t path);
// A path in low data mode.
bool nw_path_is_constrained(nw_path_t path);

#endif  // NETWORK_NETWORK_H_
