#include "chrome/browser/vorn/vorn_network_cost_mac.h"

#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "apple/network_framework/path_source.h"
#include "apple/network_framework/test/fake_path_source.h"
#include "apple/network_framework/test/scoped_test_network_namespace.h"
#include "base/functional/bind.h"
#include "base/test/task_environment.h"
#include "chrome/test/base/scoped_testing_local_state.h"
#include "chrome/test/base/testing_browser_process.h"
#include "components/prefs/pref_change_registrar.h"
#include "components/prefs/testing_pref_service.h"

namespace vorn {
namespace {

using network_framework::PathState;

// Never a cost: shows whether a report has been written since it was set.
constexpr int kUnwritten = -7;

class VornNetworkCostTest : public testing::Test {
 protected:
  void TearDown() override { StopNetworkCostMac(); }

  PrefService* local_state() { return local_state_.Get(); }
  int cost() { return local_state()->GetInteger(kNetworkCost); }

  // Runs the UI thread's tasks until the cost differs from kUnwritten, with
  // a real-time bound: reports come from the dispatch queue's threads.
  bool WaitForWrittenCost() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      task_environment_.RunUntilIdle();
      if (cost() != kUnwritten)
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  // Waits for the posted cost write to reach the UI thread's queue, without
  // running it.
  bool WaitForPendingUiTask() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      if (task_environment_.GetPendingMainThreadTaskCount() > 0)
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  base::test::TaskEnvironment task_environment_;
  ScopedTestingLocalState local_state_;
};

// Each report is written, also one with the same cost as the last: every row
// starts from an unwritten value, and rows in a row share a cost.
TEST_F(VornNetworkCostTest, CostOfEachPath) {
  struct Case {
    nw_path_status_t status;
    bool expensive;
    bool constrained;
    int cost;
  } cases[] = {
      {nw_path_status_satisfied, false, false, 1},
      {nw_path_status_satisfied, false, true, 2},
      {nw_path_status_satisfied, true, false, 2},
      {nw_path_status_satisfied, true, true, 2},
      {nw_path_status_unsatisfied, false, false, 0},
      {nw_path_status_unsatisfied, true, true, 0},
      {nw_path_status_satisfiable, true, false, 0},
      {nw_path_status_satisfiable, false, true, 0},
      {nw_path_status_invalid, true, true, 0},
      // Back to a normal path after the others.
      {nw_path_status_satisfied, false, false, 1},
  };
  network_framework::ScopedFakePathSource source(
      PathState{nw_path_status_unsatisfied, false, false});
  local_state()->SetInteger(kNetworkCost, kUnwritten);
  StartNetworkCostMac();
  ASSERT_TRUE(WaitForWrittenCost());
  EXPECT_EQ(cost(), 0);

  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "status " << c.status << " expensive " << c.expensive
                                    << " constrained " << c.constrained);
    local_state()->SetInteger(kNetworkCost, kUnwritten);
    source.SetPath(PathState{c.status, c.expensive, c.constrained});
    ASSERT_TRUE(WaitForWrittenCost());
    EXPECT_EQ(cost(), c.cost);
  }
}

TEST_F(VornNetworkCostTest, SecondStartKeepsTheRunningMonitor) {
  network_framework::ScopedFakePathSource source;
  StartNetworkCostMac();
  StartNetworkCostMac();
  EXPECT_EQ(source.running_monitor_count(), 1);
  StopNetworkCostMac();
  EXPECT_EQ(source.running_monitor_count(), 0);
  // Stopped twice, or never started: nothing to do.
  StopNetworkCostMac();
}

TEST_F(VornNetworkCostTest, ReportAfterShutdownChangesNothing) {
  network_framework::ScopedFakePathSource source(PathState{nw_path_status_satisfied, false, false});
  StartNetworkCostMac();
  local_state()->SetInteger(kNetworkCost, kUnwritten);
  ASSERT_TRUE(WaitForWrittenCost());

  StopNetworkCostMac();
  local_state()->SetInteger(kNetworkCost, kUnwritten);
  source.SetPath(PathState{nw_path_status_unsatisfied, false, false});
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  task_environment_.RunUntilIdle();
  EXPECT_EQ(cost(), kUnwritten);
}

// A block that ran just before the shutdown still posts its write; by the
// time it reaches the UI thread, Local State may be gone.
TEST_F(VornNetworkCostTest, LateWriteAfterLocalStateIsGoneIsDropped) {
  network_framework::ScopedFakePathSource source(PathState{nw_path_status_satisfied, false, false});
  local_state()->SetInteger(kNetworkCost, kUnwritten);
  StartNetworkCostMac();
  ASSERT_TRUE(WaitForPendingUiTask());
  StopNetworkCostMac();
  TestingBrowserProcess::GetGlobal()->SetLocalState(nullptr);
  task_environment_.RunUntilIdle();
  EXPECT_EQ(local_state()->GetInteger(kNetworkCost), kUnwritten);
}

TEST(VornNetworkCostNoBrowserTest, SetNetworkCostPrefWithoutBrowserProcessIsDropped) {
  ASSERT_EQ(g_browser_process, nullptr);
  SetNetworkCostPref(2);  // No browser process: dropped, no crash.
  ScopedTestingLocalState local_state;
  SetNetworkCostPref(2);
  EXPECT_EQ(2, local_state.Get()->GetInteger(kNetworkCost));
  TestingBrowserProcess::GetGlobal()->SetLocalState(nullptr);
  SetNetworkCostPref(1);  // No Local State: dropped.
  EXPECT_EQ(2, local_state.Get()->GetInteger(kNetworkCost));
}

// The real path monitor on Linux, in a network namespace of the test's own
// whose one interface goes up and down.
TEST_F(VornNetworkCostTest, FollowsAnInterfaceGoingUpAndDown) {
  network_framework::ScopedTestNetworkNamespace network;
  if (!network.ok())
    GTEST_SKIP() << "no test network namespace: " << network.error();

  std::vector<int> written;
  PrefChangeRegistrar registrar;
  registrar.Init(local_state());
  registrar.Add(kNetworkCost, base::BindRepeating(
                                  [](std::vector<int>* written, PrefService* prefs) {
                                    written->push_back(prefs->GetInteger(kNetworkCost));
                                  },
                                  &written, local_state()));

  local_state()->SetInteger(kNetworkCost, kUnwritten);
  written.clear();
  StartNetworkCostMac();
  ASSERT_TRUE(WaitForWrittenCost());
  EXPECT_EQ(cost(), 0) << "the interface starts down";

  for (bool up : {true, false}) {
    SCOPED_TRACE(up ? "up" : "down");
    local_state()->SetInteger(kNetworkCost, kUnwritten);
    ASSERT_TRUE(network.SetInterfaceUp(up));
    ASSERT_TRUE(WaitForWrittenCost());
    EXPECT_EQ(cost(), up ? 1 : 0);
  }

  StopNetworkCostMac();
  EXPECT_EQ(written, (std::vector<int>{0, kUnwritten, 1, kUnwritten, 0}));
}

}  // namespace
}  // namespace vorn
