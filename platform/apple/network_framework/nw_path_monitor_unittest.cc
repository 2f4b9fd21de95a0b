/*
 * Drives path monitors through the public C calls and checks what their update handlers receive. A
 * monitor gets a global queue and a handler and is then started; its paths come either from a fake
 * source that the test steers or from the system's own source. Handlers run on queue threads, so
 * results cross back to the test thread under a mutex and a condition variable, with bounded
 * waits. A monitor is cancelled first, which ends the reference it holds on itself, and then
 * released, which drops the creator's.
 */
#include <Network/Network.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "apple/network_framework/path_source.h"
#include "apple/network_framework/test/fake_path_source.h"
#include "apple/network_framework/test/scoped_test_network_namespace.h"

namespace network_framework {
namespace {

struct Report {
  nw_path_status_t status;
  bool expensive;
  bool constrained;
  // True when the handler ran on a thread other than the one that called Recorder::Handler().
  bool on_queue_thread;

  bool operator==(const Report& other) const = default;
};

// Collects what a monitor's handler sees, from the queue's threads.
class Recorder {
 public:
  // The returned handler keeps a bare pointer to this recorder, so the recorder must outlive every
  // handler call. The thread id is taken here, when the test asks for the handler, not when the
  // handler runs.
  nw_path_monitor_update_handler_t Handler() {
    return [this, caller = std::this_thread::get_id()](nw_path_t path) {
      std::lock_guard<std::mutex> guard(lock_);
      // The path is read inside the call because the monitor releases it once the handler returns;
      // only plain values are stored.
      reports_.push_back(Report{nw_path_get_status(path), nw_path_is_expensive(path),
                                nw_path_is_constrained(path),
                                std::this_thread::get_id() != caller});
      cv_.notify_all();
    };
  }

  // Waits (real time, bounded) until |count| reports have come.
  std::vector<Report> WaitFor(size_t count) {
    // On a timeout this returns whatever has come so far, and it may also return more than
    // |count|, so callers check the size themselves.
    std::unique_lock<std::mutex> guard(lock_);
    cv_.wait_for(guard, std::chrono::seconds(10), [&] { return reports_.size() >= count; });
    return reports_;
  }

  // Waits until the latest report has |status|.
  bool WaitForStatus(nw_path_status_t status) {
    std::unique_lock<std::mutex> guard(lock_);
    // Only the last report counts: a status that was already replaced is not seen, and one that is
    // already last returns at once.
    return cv_.wait_for(guard, std::chrono::seconds(10), [&] {
      return !reports_.empty() && reports_.back().status == status;
    });
  }

  std::vector<Report> reports() {
    std::lock_guard<std::mutex> guard(lock_);
    return reports_;
  }

 private:
  std::mutex lock_;
  std::condition_variable cv_;
  std::vector<Report> reports_;
};

// Returns a running monitor that the caller must cancel and release. The queue has to be set
// before the start, which checks for it, and so does the handler, since a path drained while no
// handler is set is dropped.
nw_path_monitor_t StartMonitor(Recorder* recorder) {
  nw_path_monitor_t monitor = nw_path_monitor_create();
  nw_path_monitor_set_queue(monitor, dispatch_get_global_queue(QOS_CLASS_UTILITY, 0));
  nw_path_monitor_set_update_handler(monitor, recorder->Handler());
  nw_path_monitor_start(monitor);
  return monitor;
}

TEST(NwPathMonitorTest, ReportsCurrentPathThenEachNewOneInOrder) {
  // Must exist before the monitor starts, because the monitor asks the factory for its source at
  // that moment.
  ScopedFakePathSource source(PathState{nw_path_status_unsatisfied, false, false});
  Recorder recorder;
  nw_path_monitor_t monitor = StartMonitor(&recorder);

  const PathState changes[] = {
      {nw_path_status_satisfied, false, false},
      {nw_path_status_satisfied, true, false},
      {nw_path_status_satisfied, false, true},
      {nw_path_status_satisfiable, true, true},
      {nw_path_status_satisfied, true, true},
  };
  // Each path joins the monitor's pending list before SetPath returns, and the monitor keeps them
  // all rather than just the newest, so a slow handler merges none away.
  for (const PathState& change : changes)
    source.SetPath(change);

  // One report for the path at the start plus five changes makes six.
  std::vector<Report> reports = recorder.WaitFor(6);
  ASSERT_EQ(reports.size(), 6u);
  EXPECT_EQ(reports[0], (Report{nw_path_status_unsatisfied, false, false, true}));
  for (size_t i = 0; i < std::size(changes); ++i) {
    // Report 0 is the initial path, so changes[0] is reports[1] and changes[4] is reports[5].
    EXPECT_EQ(reports[i + 1], (Report{changes[i].status, changes[i].expensive,
                                      changes[i].constrained, true}))
        << "change " << i;
  }
  nw_path_monitor_cancel(monitor);
  nw_release(monitor);
}

TEST(NwPathMonitorTest, CancelStopsReportsAndLetsGoOfTheHandler) {
  ScopedFakePathSource source;
  Recorder recorder;
  auto captured = std::make_shared<int>(7);
  std::weak_ptr<int> watch = captured;

  nw_path_monitor_t monitor = nw_path_monitor_create();
  nw_path_monitor_set_queue(monitor, dispatch_get_global_queue(QOS_CLASS_UTILITY, 0));
  nw_path_monitor_set_update_handler(
      monitor, [inner = recorder.Handler(), captured](nw_path_t path) { inner(path); });
  // Only the handler's copies hold the value now, so |watch| expires when the last copy of the
  // handler is destroyed.
  captured.reset();
  nw_path_monitor_start(monitor);
  ASSERT_EQ(recorder.WaitFor(1).size(), 1u);
  EXPECT_EQ(source.running_monitor_count(), 1);

  nw_path_monitor_cancel(monitor);
  // Cancel destroys the source before it returns, so the count needs no wait.
  EXPECT_EQ(source.running_monitor_count(), 0);
  source.SetPath(PathState{nw_path_status_unsatisfied, false, false});
  // Give a stray report the time to show up.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(recorder.reports().size(), 1u);
  // A drain still inside the handler when cancel ran keeps its own copy until that call ends, so
  // this check leans on the pause above as well.
  EXPECT_TRUE(watch.expired());

  // Cancelling twice, and starting after a cancel, do nothing.
  nw_path_monitor_cancel(monitor);
  nw_path_monitor_start(monitor);
  EXPECT_EQ(source.running_monitor_count(), 0);
  nw_release(monitor);
}

TEST(NwPathMonitorTest, RetainedPathOutlivesTheHandler) {
  ScopedFakePathSource source(PathState{nw_path_status_satisfied, true, false});
  std::mutex lock;
  std::condition_variable cv;
  nw_path_t kept = nullptr;

  nw_path_monitor_t monitor = nw_path_monitor_create();
  nw_path_monitor_set_queue(monitor, dispatch_get_global_queue(QOS_CLASS_UTILITY, 0));
  nw_path_monitor_set_update_handler(monitor, [&](nw_path_t path) {
    std::lock_guard<std::mutex> guard(lock);
    // Keeps just the first path; retaining another into the same variable would leak the first.
    if (!kept)
      kept = static_cast<nw_path_t>(nw_retain(path));
    cv.notify_all();
  });
  nw_path_monitor_start(monitor);
  {
    std::unique_lock<std::mutex> guard(lock);
    cv.wait_for(guard, std::chrono::seconds(10), [&] { return kept != nullptr; });
  }
  nw_path_monitor_cancel(monitor);
  nw_release(monitor);
  ASSERT_NE(kept, nullptr);
  // The path starts with one reference and the handler adds a second. Once the drain drops its
  // own, the test's is the last, so the path stays readable after the monitor is released.
  EXPECT_EQ(nw_path_get_status(kept), nw_path_status_satisfied);
  EXPECT_TRUE(nw_path_is_expensive(kept));
  EXPECT_FALSE(nw_path_is_constrained(kept));
  nw_release(kept);
}

TEST(NwPathMonitorTest, MonitorsOfOneSourceEachHearEveryPath) {
  ScopedFakePathSource source(PathState{nw_path_status_satisfied, false, false});
  Recorder first;
  Recorder second;
  nw_path_monitor_t a = StartMonitor(&first);
  nw_path_monitor_t b = StartMonitor(&second);
  source.SetPath(PathState{nw_path_status_unsatisfied, false, false});
  // Two each: the path at the start and the one set above.
  EXPECT_EQ(first.WaitFor(2).size(), 2u);
  EXPECT_EQ(second.WaitFor(2).size(), 2u);
  nw_path_monitor_cancel(a);
  nw_path_monitor_cancel(b);
  nw_release(a);
  nw_release(b);
}

// The system's source on the machine running the test: whatever the network,
// a real status (not "invalid") comes soon after the start.
TEST(NwPathMonitorTest, SystemSourceReportsThisMachinesPath) {
  Recorder recorder;
  nw_path_monitor_t monitor = StartMonitor(&recorder);
  std::vector<Report> reports = recorder.WaitFor(1);
  nw_path_monitor_cancel(monitor);
  nw_release(monitor);
  // At least one rather than exactly one, since the machine's network may change before the
  // cancel.
  ASSERT_GE(reports.size(), 1u);
  EXPECT_TRUE(reports[0].status == nw_path_status_satisfied ||
              reports[0].status == nw_path_status_unsatisfied);
  EXPECT_FALSE(reports[0].expensive);
  EXPECT_FALSE(reports[0].constrained);
}

// The system's source in a namespace of the test's own: its one interface
// going up and down is seen as the path coming and going.
TEST(NwPathMonitorTest, SystemSourceFollowsAnInterfaceInANetworkNamespace) {
  // Entered before the monitor starts, because the source's socket and thread take on the network
  // namespace of the thread that starts them.
  ScopedTestNetworkNamespace network;
  if (!network.ok())
    GTEST_SKIP() << "no test network namespace: " << network.error();

  Recorder recorder;
  nw_path_monitor_t monitor = StartMonitor(&recorder);
  // The interface already has an address but is still down, so it does not count as a path.
  EXPECT_TRUE(recorder.WaitForStatus(nw_path_status_unsatisfied));
  ASSERT_TRUE(network.SetInterfaceUp(true));
  EXPECT_TRUE(recorder.WaitForStatus(nw_path_status_satisfied));
  ASSERT_TRUE(network.SetInterfaceUp(false));
  EXPECT_TRUE(recorder.WaitForStatus(nw_path_status_unsatisfied));
  nw_path_monitor_cancel(monitor);
  nw_release(monitor);

  std::vector<Report> reports = recorder.reports();
  // Exactly three: the source may wake more often, but it reports only when the status or the set
  // of usable interfaces differs from its last report.
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0].status, nw_path_status_unsatisfied);
  EXPECT_EQ(reports[1].status, nw_path_status_satisfied);
  EXPECT_EQ(reports[2].status, nw_path_status_unsatisfied);
}

}  // namespace
}  // namespace network_framework
