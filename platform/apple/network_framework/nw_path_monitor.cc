#include <Network/Network.h>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>

#include "apple/network_framework/path_source.h"
#include "base/check.h"
#include "base/no_destructor.h"

// Every object that nw_retain and nw_release accept.
struct nw_object {
  nw_object() = default;
  nw_object(const nw_object&) = delete;
  nw_object& operator=(const nw_object&) = delete;
  virtual ~nw_object() = default;

  std::atomic<int> ref_count{1};
};

struct nw_path final : nw_object {
  explicit nw_path(const network_framework::PathState& state) : state(state) {}

  const network_framework::PathState state;
};

struct nw_path_monitor final : nw_object {
  enum class State { kCreated, kStarted, kCancelled };

  void OnPath(const network_framework::PathState& path);
  void Drain();

  // Serialises start and cancel, which create and destroy |source|. Taken
  // before |lock|, and |lock| is let go before |source| is destroyed, since
  // that waits for a source callback that may want |lock|.
  std::mutex lifecycle_lock;
  std::unique_ptr<network_framework::PathSource> source;

  std::mutex lock;
  State state = State::kCreated;
  dispatch_queue_t queue = nullptr;
  nw_path_monitor_update_handler_t update_handler;
  // Paths not yet handed to the handler, oldest first; one drain block on
  // the queue at a time keeps them in order on a concurrent queue.
  std::deque<network_framework::PathState> pending;
  bool draining = false;
};

namespace {

std::mutex& FactoryLock() {
  static base::NoDestructor<std::mutex> lock;
  return *lock;
}

network_framework::PathSourceFactory& Factory() {
  static base::NoDestructor<network_framework::PathSourceFactory> factory;
  return *factory;
}

std::unique_ptr<network_framework::PathSource> CreatePathSource() {
  network_framework::PathSourceFactory factory;
  {
    std::lock_guard<std::mutex> guard(FactoryLock());
    factory = Factory();
  }
  return factory ? factory() : network_framework::CreateSystemPathSource();
}

}  // namespace

void nw_path_monitor::OnPath(const network_framework::PathState& path) {
  std::lock_guard<std::mutex> guard(lock);
  if (state != State::kStarted)
    return;
  pending.push_back(path);
  if (draining)
    return;
  draining = true;
  nw_retain(this);
  dispatch_async(queue, [this] {
    Drain();
    nw_release(this);
  });
}

void nw_path_monitor::Drain() {
  while (true) {
    nw_path_monitor_update_handler_t handler;
    network_framework::PathState path;
    {
      std::lock_guard<std::mutex> guard(lock);
      if (state != State::kStarted || pending.empty()) {
        pending.clear();
        draining = false;
        return;
      }
      path = pending.front();
      pending.pop_front();
      handler = update_handler;
    }
    if (!handler)
      continue;
    nw_path_t path_object = new nw_path(path);
    handler(path_object);
    nw_release(path_object);
  }
}

void* nw_retain(void* object) {
  if (object)
    static_cast<nw_object*>(object)->ref_count.fetch_add(1, std::memory_order_relaxed);
  return object;
}

void nw_release(void* object) {
  if (!object)
    return;
  nw_object* o = static_cast<nw_object*>(object);
  int before = o->ref_count.fetch_sub(1, std::memory_order_acq_rel);
  // Over-releasing is a crash on macOS too.
  CHECK(before > 0) << "nw_release of a freed object";
  if (before == 1)
    delete o;
}

nw_path_monitor_t nw_path_monitor_create(void) {
  return new nw_path_monitor();
}

void nw_path_monitor_set_queue(nw_path_monitor_t monitor, dispatch_queue_t queue) {
  CHECK(monitor);
  std::lock_guard<std::mutex> guard(monitor->lock);
  // The framework refuses to move a running monitor to another queue.
  if (monitor->state == nw_path_monitor::State::kCreated)
    monitor->queue = queue;
}

void nw_path_monitor_set_update_handler(nw_path_monitor_t monitor,
                                        nw_path_monitor_update_handler_t update_handler) {
  CHECK(monitor);
  std::lock_guard<std::mutex> guard(monitor->lock);
  if (monitor->state != nw_path_monitor::State::kCancelled)
    monitor->update_handler = std::move(update_handler);
}

void nw_path_monitor_start(nw_path_monitor_t monitor) {
  CHECK(monitor);
  std::lock_guard<std::mutex> lifecycle(monitor->lifecycle_lock);
  {
    std::lock_guard<std::mutex> guard(monitor->lock);
    if (monitor->state != nw_path_monitor::State::kCreated)
      return;
    // Starting without a queue is API misuse that the framework crashes on.
    CHECK(monitor->queue) << "nw_path_monitor_start before nw_path_monitor_set_queue";
    monitor->state = nw_path_monitor::State::kStarted;
  }
  // A running monitor holds itself until cancelled.
  nw_retain(monitor);
  monitor->source = CreatePathSource();
  monitor->source->Start(
      [monitor](const network_framework::PathState& path) { monitor->OnPath(path); });
}

void nw_path_monitor_cancel(nw_path_monitor_t monitor) {
  CHECK(monitor);
  std::unique_ptr<network_framework::PathSource> source;
  bool was_started = false;
  {
    std::lock_guard<std::mutex> lifecycle(monitor->lifecycle_lock);
    nw_path_monitor_update_handler_t handler;
    {
      std::lock_guard<std::mutex> guard(monitor->lock);
      if (monitor->state == nw_path_monitor::State::kCancelled)
        return;
      was_started = monitor->state == nw_path_monitor::State::kStarted;
      monitor->state = nw_path_monitor::State::kCancelled;
      monitor->pending.clear();
      // What the handler captured is let go once the monitor stops; a drain
      // that is running holds its own copy.
      handler = std::move(monitor->update_handler);
      monitor->update_handler = nullptr;
    }
    source = std::move(monitor->source);
    // Waits for a source callback in flight, which may want |lock|: not held.
    source.reset();
  }
  if (was_started)
    nw_release(monitor);
}

nw_path_status_t nw_path_get_status(nw_path_t path) {
  return path ? path->state.status : nw_path_status_invalid;
}

bool nw_path_is_expensive(nw_path_t path) {
  return path && path->state.expensive;
}

bool nw_path_is_constrained(nw_path_t path) {
  return path && path->state.constrained;
}

namespace network_framework {

void SetPathSourceFactoryForTesting(PathSourceFactory factory) {
  std::lock_guard<std::mutex> guard(FactoryLock());
  Factory() = std::move(factory);
}

}  // namespace network_framework
