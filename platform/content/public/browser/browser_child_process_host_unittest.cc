/*
 * Covers the child process hosts and their iterator: listing order, filtering by type, destruction
 * during a walk, and the thread check. Most tests use made-up process ids, which the hosts record
 * without touching any process; the launch tests go through the operating system. Hosts are locals
 * of each test and leave the registry with it, which the exact counts rely on.
 */
#include "content/public/browser/browser_child_process_host.h"

#include <errno.h>
#include <signal.h>

#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "content/public/browser/browser_child_process_host_iterator.h"
#include "content/public/browser/child_process_data.h"

namespace content {
namespace {

struct ChildSeen {
  int id;
  int type;
  base::ProcessId pid;
};

std::vector<ChildSeen> WalkChildren(std::optional<int> type = std::nullopt) {
  std::vector<ChildSeen> seen;
  // Takes the iterator by reference because it cannot be copied; both constructors below then
  // share one loop.
  auto walk = [&](BrowserChildProcessHostIterator& it) {
    for (; !it.Done(); ++it) {
      const ChildProcessData& data = it.GetData();
      seen.push_back({data.id, data.process_type, data.GetProcess().Pid()});
    }
  };
  if (type) {
    BrowserChildProcessHostIterator it(*type);
    walk(it);
  } else {
    BrowserChildProcessHostIterator it;
    walk(it);
  }
  return seen;
}

TEST(BrowserChildProcessHostIteratorTest, ListsEveryChildWithIdZeroWhileLaunching) {
  auto gpu = BrowserChildProcessHost::Create(PROCESS_TYPE_GPU);
  auto network = BrowserChildProcessHost::Create(PROCESS_TYPE_UTILITY);
  auto storage = BrowserChildProcessHost::Create(PROCESS_TYPE_UTILITY);
  gpu->SetProcessForTesting(5001);
  storage->SetProcessForTesting(5003);
  // |network| is still launching.

  std::vector<ChildSeen> all = WalkChildren();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].id, gpu->GetData().id);
  EXPECT_EQ(all[0].type, PROCESS_TYPE_GPU);
  EXPECT_EQ(all[0].pid, 5001);
  EXPECT_EQ(all[1].id, network->GetData().id);
  EXPECT_EQ(all[1].pid, 0);
  EXPECT_EQ(all[2].pid, 5003);

  std::vector<ChildSeen> utilities = WalkChildren(PROCESS_TYPE_UTILITY);
  ASSERT_EQ(utilities.size(), 2u);
  EXPECT_EQ(utilities[0].id, network->GetData().id);
  EXPECT_EQ(utilities[1].id, storage->GetData().id);
  EXPECT_TRUE(WalkChildren(PROCESS_TYPE_RENDERER).empty());

  // The process is set after the earlier walks, so a new walk must pick up the change from the
  // host's data.
  network->SetProcessForTesting(5002);
  EXPECT_EQ(WalkChildren()[1].pid, 5002);

  storage.reset();
  EXPECT_EQ(WalkChildren().size(), 2u);
  EXPECT_EQ(BrowserChildProcessHost::FromID(gpu->GetData().id), gpu.get());
}

TEST(BrowserChildProcessHostIteratorTest, EmptyWalkIsDoneAtOnce) {
  BrowserChildProcessHostIterator it;
  EXPECT_TRUE(it.Done());
}

TEST(BrowserChildProcessHostIteratorTest, HostDestroyedDuringTheWalkIsSkipped) {
  std::vector<std::unique_ptr<BrowserChildProcessHost>> hosts;
  for (int i = 0; i < 3; ++i)
    hosts.push_back(BrowserChildProcessHost::Create(PROCESS_TYPE_UTILITY));
  // The iterator takes the ids of all three hosts here and stands on the first.
  BrowserChildProcessHostIterator it;
  EXPECT_EQ(it.GetHost(), hosts[0].get());
  // Destroyed ahead of the iterator, so the next step must pass over index 1 and land on index 2.
  hosts[1].reset();
  EXPECT_TRUE(++it);
  EXPECT_EQ(it.GetHost(), hosts[2].get());
  EXPECT_FALSE(++it);
  EXPECT_TRUE(it.Done());
}

TEST(BrowserChildProcessHostTest, LaunchedChildIsReapedWithItsHost) {
  auto host = BrowserChildProcessHost::Create(PROCESS_TYPE_UTILITY);
  EXPECT_EQ(host->GetData().GetProcess().Pid(), 0);
  base::CommandLine command_line(base::FilePath("/bin/sleep"));
  // Long enough that the child will not end by itself before the checks below.
  command_line.AppendArg("1000");
  ASSERT_TRUE(host->Launch(command_line));
  // Copied out, since the host and its data are gone when the id is checked again.
  const base::ProcessId pid = host->GetData().GetProcess().Pid();
  ASSERT_GT(pid, 0);
  // Signal 0 delivers nothing and only tests whether the process exists.
  EXPECT_EQ(kill(pid, 0), 0);
  host.reset();
  // A child killed but not reaped would remain as a zombie that kill() still finds, so ESRCH shows
  // that it was reaped as well.
  EXPECT_EQ(kill(pid, 0), -1);
  EXPECT_EQ(errno, ESRCH);
}

TEST(BrowserChildProcessHostTest, ChildThatCannotStartKeepsIdZero) {
  auto host = BrowserChildProcessHost::Create(PROCESS_TYPE_GPU);
  EXPECT_FALSE(host->Launch(base::CommandLine(base::FilePath("/nonexistent/gpu"))));
  EXPECT_EQ(host->GetData().GetProcess().Pid(), 0);
}

TEST(BrowserChildProcessHostIteratorDeathTest, WalkingOffTheUIThreadStops) {
  // The statement runs in a separate process, so the failed CHECK ends that one and its message is
  // matched here. The iterator is made on a worker thread because the death test's own main thread
  // would pass as the UI thread.
  EXPECT_DEATH(
      {
        std::thread worker([] { BrowserChildProcessHostIterator it; });
        worker.join();
      },
      "must be used on the UI thread");
}

}  // namespace
}  // namespace content
