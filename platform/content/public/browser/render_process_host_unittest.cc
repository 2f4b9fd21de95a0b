/*
 * Tests the host list, the life of a launched renderer and the way frames keep a renderer running.
 * Tests that need a real child launch /bin/sleep or /bin/sh, and most of them check its pid with
 * the operating system. The host map is process-wide, so each test must destroy its hosts before
 * another one counts them. Frames are made and dropped through WebContents, as the constructor of
 * RenderFrameHost is private.
 */
#include "content/public/browser/render_process_host.h"

#include <errno.h>
#include <signal.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/command_line.h"
#include "base/process/launch.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/web_contents.h"

namespace content {
namespace {

// Upper bound on waiting for a child to exit; the wait ends as soon as the host stops being ready.
constexpr auto kPatience = std::chrono::seconds(20);

// A sleep of 1000 seconds outlasts the tests, so a child found gone was killed and did not just
// finish.
base::CommandLine SleepCommandLine() {
  base::CommandLine command_line(base::FilePath("/bin/sleep"));
  command_line.AppendArg("1000");
  return command_line;
}

bool ProcessExists(base::ProcessId pid) {
  // Signal 0 delivers nothing and only checks the pid. An error other than ESRCH, such as EPERM,
  // still means the process exists. A zombie counts as existing too, so false shows that a child
  // was reaped as well as killed.
  return kill(pid, 0) == 0 || errno != ESRCH;
}

struct HostSeen {
  RenderProcessHost* host;
  base::ProcessId pid;
  bool ready;
};

std::vector<HostSeen> WalkAllHosts() {
  std::vector<HostSeen> seen;
  for (RenderProcessHost::iterator it(RenderProcessHost::AllHostsIterator()); !it.IsAtEnd();
       it.Advance()) {
    RenderProcessHost* host = it.GetCurrentValue();
    EXPECT_EQ(it.GetCurrentKey(), host->GetID());
    seen.push_back({host, host->GetProcess().Pid(), host->IsReady()});
  }
  return seen;
}

TEST(RenderProcessHostTest, AllHostsIteratorListsEveryHostReadyOrNot) {
  struct Case {
    const char* what;
    // -1 means SetProcessForTesting() is not called at all, while 0 is passed to it; both hosts
    // then report pid 0.
    base::ProcessId pid;
    bool channel_connected;
    bool ready;
  } cases[] = {
      {"still launching", 0, true, false},
      {"process without a connected channel", 4001, false, false},
      {"ready", 4002, true, true},
      {"never given a process", -1, false, false},
  };
  std::vector<std::unique_ptr<RenderProcessHost>> hosts;
  for (const Case& c : cases) {
    hosts.push_back(std::make_unique<RenderProcessHost>(nullptr));
    if (c.pid >= 0)
      hosts.back()->SetProcessForTesting(c.pid, c.channel_connected);
  }

  std::vector<HostSeen> seen = WalkAllHosts();
  // The walk sees every host in the process, so this holds only while no host from elsewhere is
  // alive.
  ASSERT_EQ(seen.size(), std::size(cases));
  for (size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(seen[i].host, hosts[i].get()) << "creation order";
    EXPECT_EQ(seen[i].pid, cases[i].pid < 0 ? 0 : cases[i].pid);
    EXPECT_EQ(seen[i].ready, cases[i].ready);
  }
  for (size_t i = 1; i < hosts.size(); ++i)
    EXPECT_GT(hosts[i]->GetID(), hosts[i - 1]->GetID());
  EXPECT_EQ(RenderProcessHost::FromID(hosts[2]->GetID()), hosts[2].get());
}

TEST(RenderProcessHostTest, HostDestroyedDuringTheWalkIsSkipped) {
  std::vector<std::unique_ptr<RenderProcessHost>> hosts;
  for (int i = 0; i < 3; ++i)
    hosts.push_back(std::make_unique<RenderProcessHost>(nullptr));
  std::vector<RenderProcessHost*> seen;
  for (RenderProcessHost::iterator it(RenderProcessHost::AllHostsIterator()); !it.IsAtEnd();
       it.Advance()) {
    seen.push_back(it.GetCurrentValue());
    // Destroys the host after the current one, so the next Advance() meets an id in its copy that
    // no longer resolves.
    if (seen.size() == 1)
      hosts[1].reset();
  }
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], hosts[0].get());
  EXPECT_EQ(seen[1], hosts[2].get());
  // Counts on consecutive ids: if the first host has id 5, the destroyed one had 6.
  const int gone_id = hosts[0]->GetID() + 1;
  EXPECT_EQ(RenderProcessHost::FromID(gone_id), nullptr);
}

TEST(RenderProcessHostTest, LaunchedRendererIsReadyAndReapedWithItsHost) {
  auto host = std::make_unique<RenderProcessHost>(nullptr);
  EXPECT_FALSE(host->IsReady());
  ASSERT_TRUE(host->Init(SleepCommandLine()));
  EXPECT_TRUE(host->IsReady());
  // Saved now, because the pid cannot be read from the host once it is destroyed.
  const base::ProcessId pid = host->GetProcess().Pid();
  ASSERT_GT(pid, 0);
  EXPECT_TRUE(ProcessExists(pid));
  host.reset();
  EXPECT_FALSE(ProcessExists(pid)) << "the child is killed and reaped, not left a zombie";
}

TEST(RenderProcessHostTest, RendererThatExitsIsNoLongerReady) {
  RenderProcessHost host(nullptr);
  base::CommandLine command_line(base::FilePath("/bin/sh"));
  command_line.AppendArg("-c");
  command_line.AppendArg("exit 0");
  ASSERT_TRUE(host.Init(command_line));
  auto deadline = std::chrono::steady_clock::now() + kPatience;
  // The child exits in its own time, so readiness is polled every 10 ms; at the deadline the loop
  // gives up and the expectation below fails instead of hanging.
  while (host.IsReady() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(host.IsReady());
}

TEST(RenderProcessHostTest, RendererThatCannotStartLeavesTheHostWithoutProcess) {
  RenderProcessHost host(nullptr);
  EXPECT_FALSE(host.Init(base::CommandLine(base::FilePath("/nonexistent/renderer"))));
  EXPECT_FALSE(host.IsReady());
  EXPECT_EQ(host.GetProcess().Pid(), 0);
}

TEST(RenderProcessHostTest, LastFrameGoingTakesTheRenderer) {
  RenderProcessHost host(nullptr);
  ASSERT_TRUE(host.Init(SleepCommandLine()));
  const base::ProcessId pid = host.GetProcess().Pid();

  auto first = WebContents::Create(WebContents::CreateParams(nullptr, &host));
  auto second = WebContents::Create(WebContents::CreateParams(nullptr, &host));
  EXPECT_EQ(first->GetPrimaryMainFrame()->GetProcess(), &host);
  EXPECT_EQ(host.GetLiveFrameCountForTesting(), 2);

  // Live frames go from 2 to 1, so the renderer keeps running.
  first->Discard();
  EXPECT_EQ(first->GetPrimaryMainFrame()->GetProcess(), &host) << "the frame keeps its host";
  EXPECT_FALSE(first->GetPrimaryMainFrame()->IsRenderFrameLive());
  EXPECT_TRUE(host.IsReady()) << "another tab still uses the renderer";
  EXPECT_TRUE(ProcessExists(pid));

  // Destroying a contents releases its frame as well: the live count goes from 1 to 0 and
  // Shutdown() runs within this call, so the checks below need no waiting.
  second.reset();
  EXPECT_FALSE(host.IsReady());
  EXPECT_EQ(host.GetProcess().Pid(), 0);
  EXPECT_FALSE(ProcessExists(pid));

  // The host can start a new renderer.
  ASSERT_TRUE(host.Init(SleepCommandLine()));
  EXPECT_TRUE(host.IsReady());
  // This frame was released by Discard(), so its destructor only unbinds it; the live count stays
  // 0 and the new renderer is not shut down.
  first.reset();
  EXPECT_TRUE(host.IsReady()) << "a discarded tab's frame was no longer live";
}

TEST(RenderProcessHostTest, ProcessNamedByATestIsNeverKilled) {
  base::Process outsider = base::LaunchProcess(SleepCommandLine(), base::LaunchOptions());
  ASSERT_TRUE(outsider.IsValid());
  {
    RenderProcessHost host(nullptr);
    host.SetProcessForTesting(outsider.Pid());
    EXPECT_TRUE(host.IsReady());
    auto contents = WebContents::Create(WebContents::CreateParams(nullptr, &host));
    // Takes the only live frame away, which calls Shutdown() on a host whose pid was adopted, not
    // launched.
    contents->Discard();
    EXPECT_EQ(host.GetProcess().Pid(), 0) << "the renderer went away for the browser";
    EXPECT_FALSE(host.IsReady());
  }
  // Checked after the block, so it covers the host's destructor as well as the discard.
  EXPECT_TRUE(ProcessExists(outsider.Pid()));
  // The test launched this process itself, so it has to end and reap it.
  outsider.Terminate(0, /*wait=*/true);
}

TEST(RenderProcessHostDeathTest, DestroyingAHostInUseStops) {
  EXPECT_DEATH(
      {
        auto host = std::make_unique<RenderProcessHost>(nullptr);
        auto contents = WebContents::Create(WebContents::CreateParams(nullptr, host.get()));
        host.reset();
      },
      "a frame still uses this renderer host");
}

// The check sits in AllHostsIterator() itself, so a walk on the wrong thread stops before the
// shared map is read.
TEST(RenderProcessHostDeathTest, WalkingOffTheUIThreadStops) {
  EXPECT_DEATH(
      {
        std::thread worker([] { RenderProcessHost::AllHostsIterator(); });
        worker.join();
      },
      "UI thread");
}

}  // namespace
}  // namespace content
