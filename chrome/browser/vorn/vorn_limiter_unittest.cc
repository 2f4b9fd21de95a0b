/*
 * Checks the Limiter by what it leaves behind: the status record in Local State, the discarded
 * state of tabs and the throttling conditions a URL load sees. The LimiterTest fixture runs on a
 * mock clock with fake process metrics, so a test sets up windows and renderers, starts the
 * Limiter, adds processor time or a footprint, and advances the clock one sample interval to let a
 * tick read them. Processor use is the difference between two samples, so it must be added before
 * the tick meant to see it, and a process's first tick yields no share. The last test does without
 * the fixture and measures a real child process.
 */
#include "chrome/browser/vorn/vorn_limiter.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/command_line.h"
#include "base/process/process.h"
#include "base/process/process_handle.h"
#include "base/system/sys_info.h"
#include "base/test/scoped_fake_process_metrics.h"
#include "base/test/task_environment.h"
#include "base/values.h"
#include "chrome/browser/resource_coordinator/lifecycle_unit.h"
#include "chrome/browser/resource_coordinator/tab_lifecycle_unit_source.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/test/base/scoped_testing_local_state.h"
#include "chrome/test/base/scoped_testing_network_service.h"
#include "chrome/test/base/testing_profile.h"
#include "content/public/browser/browser_child_process_host.h"
#include "content/public/browser/render_process_host.h"
#include "content/public/browser/web_contents.h"
#include "content/public/common/process_type.h"
#include "services/network/public/cpp/resource_request.h"
#include "services/network/url_loader.h"
#include "url/gurl.h"

namespace vorn {

// Reads the Limiter's per-tick state.
class LimiterTestApi {
 public:
  // The pointer is not owned: create this object after the Limiter has started and stop using it
  // once that Limiter is reset or replaced.
  explicit LimiterTestApi(Limiter* limiter) : limiter_(limiter) {}
  // The shares the last tick measured, by process id.
  std::map<int32_t, double> shares() const {
    std::map<int32_t, double> shares;
    for (const auto& [pid, process] : limiter_->processes_) {
      // A process without a share is left out instead of being entered as 0, so a test can tell
      // "not measured" from "measured as idle" by whether the id is present.
      if (std::optional<double> share = limiter_->CpuShareOf(pid))
        shares[pid] = *share;
    }
    return shares;
  }

 private:
  Limiter* limiter_;
};

namespace {

// Footprints are set in bytes, while the limit and the status are in MiB. The 64-bit type matters:
// 4097 * kMiB is more than 32 bits can hold.
constexpr uint64_t kMiB = 1024 * 1024;

class LimiterTest : public testing::Test {
 protected:
  void SetUp() override {
    // With one processor, a percentage of the whole machine equals a percentage of that processor,
    // so 60 percent of a 10-second tick is 6 seconds of processor time.
    SetProcessors(1);
    resource_coordinator::TabLifecycleUnitSource::GetInstance();
  }
  void TearDown() override {
    // The Limiter goes first, while the tabs and renderers it samples still exist; the windows go
    // before the hosts because their tabs were created on those hosts.
    ResetLimiter(nullptr);
    windows_.clear();
    hosts_.clear();
    // The count is set through a static function, so without this call it would carry over into
    // later tests.
    base::SysInfo::SetNumberOfProcessorsForTesting(0);
  }

  void SetProcessors(int count) {
    // UseProcessor() scales by this copy, so the two counts must change together; calling SysInfo
    // directly would make its percentages wrong.
    processors_ = count;
    base::SysInfo::SetNumberOfProcessorsForTesting(count);
  }

  PrefService* local_state() { return local_state_.Get(); }

  Browser* AddWindow(Browser::Type type = Browser::TYPE_NORMAL) {
    // The vector holds owning pointers, so the returned Browser stays where it is when more
    // windows are added. The order of calls matters to the test of equal shares, where the earlier
    // window loses its tab.
    windows_.push_back(Browser::Create(Browser::CreateParams(type, &profile_, true)));
    return windows_.back().get();
  }

  // Adds a background tab whose renderer is the fake process |pid|.
  content::WebContents* AddTab(Browser* browser,
                               base::ProcessId pid,
                               bool foreground = false,
                               int add_types = 0) {
    // Tabs given the same |pid| share one renderer, and so one processor share.
    content::RenderProcessHost* host = HostFor(pid);
    content::WebContents::CreateParams params(&profile_, host);
    params.initially_hidden = !foreground;
    auto contents = content::WebContents::Create(params);
    // Taken before the move below empties |contents|; the tests later ask this pointer whether the
    // tab was discarded.
    content::WebContents* raw = contents.get();
    TabStripModel* model = browser->tab_strip_model();
    // Inserting at count() appends, so tab indexes follow the order of the AddTab() calls.
    model->InsertWebContentsAt(model->count(), std::move(contents),
                               add_types | (foreground ? ADD_ACTIVE : ADD_NONE));
    return raw;
  }

  content::RenderProcessHost* HostFor(base::ProcessId pid) {
    // A known id gets its existing host back, so a table test that keeps |hosts_| between cases
    // doesn't end up with two hosts for one process.
    for (auto& host : hosts_) {
      if (host->GetProcess().Pid() == pid)
        return host.get();
    }
    hosts_.push_back(std::make_unique<content::RenderProcessHost>(&profile_));
    hosts_.back()->SetProcessForTesting(pid);
    return hosts_.back().get();
  }

  void Tick() { env_.FastForwardBy(kLimiterSampleInterval); }

  // Gives |pid| |share| percent of the whole machine over the next tick.
  void UseProcessor(base::ProcessId pid, double share) {
    // The time is added to the running total: 60 percent on four processors is 10 s * 0.6 * 4 = 24
    // s. Call it before Tick(); time added afterwards belongs to the next tick.
    fake_metrics_.AddCumulativeCPUUsage(pid,
                                        kLimiterSampleInterval * (share / 100.0) * processors_);
  }

  // Keeps |busy| processors' worth of |pid| running over the next tick.
  void KeepProcessorsBusy(base::ProcessId pid, double busy) {
    // Unlike UseProcessor(), this doesn't scale with the number of processors: 1.2 means 12 s of
    // processor time per 10-second tick on any machine, which is 60 percent of two processors.
    fake_metrics_.AddCumulativeCPUUsage(pid, kLimiterSampleInterval * busy);
  }

  // Between the cases of a table: no Limiter, no windows, no renderers.
  void EndCase() {
    // Same order as in TearDown(). Preferences and fake metrics are not reset here, so each case
    // has to set, or clear, the ones it depends on.
    ResetLimiter(nullptr);
    windows_.clear();
    hosts_.clear();
  }

  // Starts a Limiter and gives every fake process its first sample.
  void StartAndTakeFirstSamples() {
    // This first tick only gives later ones something to subtract from. The processes and their
    // starting processor times must be in place before the call.
    StartLimiter();
    Tick();
  }

  // The record is empty until a tick publishes one. FindInt() returns an optional, so comparing it
  // with a number also fails when the key is missing or not an integer.
  const base::Value::Dict& Status() { return local_state()->GetDict(kLimitsStatus); }

  // Members are destroyed in reverse order, so windows go before renderers, both go before the
  // profile they were created with, and the task environment outlives them all.
  base::test::TaskEnvironment env_{base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  ScopedTestingNetworkService network_service_;
  ScopedTestingLocalState local_state_;
  base::test::ScopedFakeProcessMetrics fake_metrics_;
  TestingProfile profile_;
  std::vector<std::unique_ptr<content::RenderProcessHost>> hosts_;
  std::vector<std::unique_ptr<Browser>> windows_;
  int processors_ = 1;
};

TEST_F(LimiterTest, WithDefaultsItOnlyPublishesTheStatus) {
  Browser* browser = AddWindow();
  AddTab(browser, 101, /*foreground=*/true);
  content::WebContents* background = AddTab(browser, 102);
  fake_metrics_.SetFootprint(101, 300 * kMiB);
  fake_metrics_.SetFootprint(102, 200 * kMiB);
  fake_metrics_.SetCumulativeCPUUsage(101, base::TimeDelta());
  fake_metrics_.SetCumulativeCPUUsage(102, base::TimeDelta());

  StartLimiter();
  // Stopping one millisecond short of the interval and then adding it pins the first tick to the
  // exact moment, neither at the start nor early.
  env_.FastForwardBy(kLimiterSampleInterval - base::Milliseconds(1));
  EXPECT_TRUE(Status().empty()) << "the first tick comes 10 seconds after start";
  env_.FastForwardBy(base::Milliseconds(1));
  // The two footprints add up, 300 + 200 MiB. The percentage is 0 because neither process has an
  // earlier sample to compare with.
  EXPECT_EQ(500, Status().FindInt("ram_mb"));
  EXPECT_EQ(0, Status().FindInt("cpu_percent"));
  EXPECT_EQ(0, Status().FindInt("slept_tabs"));

  // Five ticks at 99 percent are more than the two in a row that make the processor rule act once
  // it is on, so a tab that survives shows that the rule is off by default.
  for (int i = 0; i < 5; ++i) {
    UseProcessor(102, 99);
    Tick();
  }
  EXPECT_FALSE(background->WasDiscarded());
  EXPECT_EQ(99, Status().FindInt("cpu_percent"));
}

TEST_F(LimiterTest, MemoryRuleDiscardsAtEveryTickOverTheLimit) {
  struct Case {
    const char* name;
    bool enabled;
    uint64_t footprint_mb;
    std::optional<int> limit_mb;  // None: the default limit.
    bool background_tabs;
    int slept_after_two_ticks;
  };
  // The limit itself is still allowed: 100 MiB against 100 discards nothing, 101 discards one tab
  // per tick. The 4096 and 4097 rows find the same edge at the default limit.
  const Case cases[] = {
      {"one MiB over", true, 101, 100, true, 2},
      {"exactly at the limit", true, 100, 100, true, 0},
      {"rule off while over", false, 101, 100, true, 0},
      {"at the default limit", true, 4096, std::nullopt, true, 0},
      {"one MiB over the default limit", true, 4097, std::nullopt, true, 2},
      // The platform finds nothing to discard: nothing is counted.
      {"only the visible tab", true, 101, 100, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Browser* browser = AddWindow();
    AddTab(browser, 101, /*foreground=*/true);
    std::vector<content::WebContents*> background;
    if (c.background_tabs) {
      // Three background tabs for two ticks: a count of 2 shows one discard per tick, as a Limiter
      // that took every candidate at once would reach 3.
      for (base::ProcessId pid : {102, 103, 104})
        background.push_back(AddTab(browser, pid));
    }
    // The footprint stays over the limit even after a discard, so the second tick has the same
    // reason to act as the first.
    fake_metrics_.SetFootprint(101, c.footprint_mb * kMiB);
    local_state()->SetBoolean(kLimitsRamEnabled, c.enabled);
    // The preference outlives EndCase(), so a row that wants the default has to clear what an
    // earlier row stored.
    if (c.limit_mb)
      local_state()->SetInteger(kLimitsRamMb, *c.limit_mb);
    else
      local_state()->ClearPref(kLimitsRamMb);

    StartLimiter();
    Tick();
    Tick();
    EXPECT_EQ(c.slept_after_two_ticks, Status().FindInt("slept_tabs"));
    // The published count is checked against the tabs themselves, so a discard that is counted but
    // didn't happen, or the reverse, fails the test.
    EXPECT_EQ(c.slept_after_two_ticks,
              std::count_if(background.begin(), background.end(),
                            [](content::WebContents* tab) { return tab->WasDiscarded(); }));
    EndCase();
  }
}

TEST_F(LimiterTest, ProcessorRuleDiscardsFromTheSecondTickInARowOver) {
  Browser* browser = AddWindow();
  AddTab(browser, 101, /*foreground=*/true);
  content::WebContents* busy = AddTab(browser, 102);
  content::WebContents* calm = AddTab(browser, 103);
  content::WebContents* third = AddTab(browser, 104);
  for (base::ProcessId pid : {101, 102, 103, 104})
    fake_metrics_.SetCumulativeCPUUsage(pid, base::TimeDelta());
  local_state()->SetBoolean(kLimitsCpuEnabled, true);
  local_state()->SetInteger(kLimitsCpuPercent, 50);

  StartLimiter();
  Tick();  // First samples: no share yet.
  UseProcessor(102, 60);
  Tick();  // Over once: nothing yet.
  EXPECT_FALSE(busy->WasDiscarded());
  // The total is now 60 + 5 = 65 percent, over 50 for the second tick in a row. Tab 102 has the
  // largest share and goes; tab 103 stays because a tick takes one tab.
  UseProcessor(102, 60);
  UseProcessor(103, 5);
  Tick();  // Over twice: the busiest background tab goes.
  EXPECT_TRUE(busy->WasDiscarded());
  EXPECT_FALSE(calm->WasDiscarded());

  // 40 + 20 = 60 percent. The foreground tab is the busiest but is protected, so the choice falls
  // on tab 103 with 20 percent, ahead of tab 104, which used nothing.
  UseProcessor(101, 40);
  UseProcessor(103, 20);
  Tick();  // Still over: one more.
  EXPECT_TRUE(calm->WasDiscarded());

  // 10 percent breaks the run of ticks over the limit, so the first tick at 70 below counts as one
  // again and spares tab 104; the second one takes it.
  UseProcessor(104, 10);
  Tick();  // At or below: the count starts again.
  UseProcessor(104, 70);
  Tick();
  EXPECT_FALSE(third->WasDiscarded());
  UseProcessor(104, 70);
  Tick();
  EXPECT_TRUE(third->WasDiscarded());
  EXPECT_EQ(3, Status().FindInt("slept_tabs"));
}

TEST_F(LimiterTest, ProcessorRuleCountsOnlyUseAboveTheLimit) {
  struct Case {
    std::optional<int> limit;  // none: the registered default
    double use;
    bool discarded;
  };
  // Both edges are exact: use equal to the limit is not over it, one percent more is. The rows
  // without a limit show that the default is 50.
  const Case cases[] = {
      {std::nullopt, 50, false}, {std::nullopt, 51, true}, {20, 20, false}, {20, 21, true}};
  for (const Case& c : cases) {
    // The -1 only labels the default in a failure message; it is never stored as a limit.
    SCOPED_TRACE(testing::Message() << "limit " << c.limit.value_or(-1) << ", use " << c.use);
    Browser* browser = AddWindow();
    AddTab(browser, 101, /*foreground=*/true);
    content::WebContents* busy = AddTab(browser, 102);
    fake_metrics_.SetCumulativeCPUUsage(102, base::TimeDelta());
    local_state()->SetBoolean(kLimitsCpuEnabled, true);
    if (c.limit)
      local_state()->SetInteger(kLimitsCpuPercent, *c.limit);
    else
      local_state()->ClearPref(kLimitsCpuPercent);

    StartAndTakeFirstSamples();
    // Two ticks, because the rule doesn't act on the first one over the limit; a single tick would
    // make each row look like "not discarded".
    for (int i = 0; i < 2; ++i) {
      UseProcessor(102, c.use);
      Tick();
    }
    EXPECT_EQ(c.discarded, busy->WasDiscarded());
    EndCase();
  }
}

// The total and each tab's share are both percent of all processors together.
TEST_F(LimiterTest, ProcessorPercentIsOfTheWholeMachine) {
  struct Case {
    int processors;
    double busy;  // processors' worth kept busy by the browser process
    int cpu_percent;
  };
  // The result is the busy processors divided by all of them: 1.2 of 2 is 60 percent, 0.4 of 4 is
  // 10, 6 of 8 is 75. Measured against a single processor, the last row would give 600.
  const Case cases[] = {{1, 0.6, 60}, {2, 1.2, 60}, {4, 2.4, 60}, {4, 0.4, 10}, {8, 6, 75}};
  // The test's own process stands for the browser process, so the fake usage is filed under its id
  // and no window or renderer is needed.
  const base::ProcessId self = base::GetCurrentProcId();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.busy << " of " << c.processors << " processors");
    SetProcessors(c.processors);
    fake_metrics_.SetCumulativeCPUUsage(self, base::TimeDelta());
    StartAndTakeFirstSamples();
    KeepProcessorsBusy(self, c.busy);
    Tick();
    EXPECT_EQ(c.cpu_percent, Status().FindInt("cpu_percent"));
    ResetLimiter(nullptr);
    // Three rows in a row expect 60, so a record left over from one case could make the next one
    // pass without a write.
    local_state()->ClearPref(kLimitsStatus);
  }
}

TEST_F(LimiterTest, TheBusiestTabNeedsOnePercentOfTheWholeMachine) {
  struct Case {
    int processors;
    double tab_busy;  // processors' worth kept busy by the tab's renderer
    bool discarded;
  };
  // The threshold is a share of the machine, not of one processor: on four processors 0.036 is 0.9
  // percent and too little, while 0.040 is exactly 1 percent and enough.
  const Case cases[] = {
      {1, 0.009, false},
      {1, 0.010, true},  // 0.9 and 1 percent
      {4, 0.036, false},
      {4, 0.040, true},  // the same shares of four processors
  };
  const base::ProcessId self = base::GetCurrentProcId();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tab_busy << " of " << c.processors << " processors");
    SetProcessors(c.processors);
    Browser* browser = AddWindow();
    AddTab(browser, 101, /*foreground=*/true);
    content::WebContents* tab = AddTab(browser, 102);
    fake_metrics_.SetCumulativeCPUUsage(self, base::TimeDelta());
    fake_metrics_.SetCumulativeCPUUsage(102, base::TimeDelta());
    local_state()->SetBoolean(kLimitsCpuEnabled, true);
    local_state()->SetInteger(kLimitsCpuPercent, 10);

    StartAndTakeFirstSamples();
    for (int i = 0; i < 2; ++i) {
      // The browser itself keeps the machine over the limit.
      UseProcessor(self, 80);
      KeepProcessorsBusy(102, c.tab_busy);
      Tick();
    }
    // Confirms that the total was over the limit; otherwise the rows that expect no discard would
    // pass for the wrong reason.
    EXPECT_GT(*Status().FindInt("cpu_percent"), 10);
    EXPECT_EQ(c.discarded, tab->WasDiscarded());
    EndCase();
  }
}

// A page discarded behind its tab's back: the tab still looks like a
// candidate, but its lifecycle unit refuses to discard it again.
TEST_F(LimiterTest, ADiscardThePlatformRefusesIsNotCounted) {
  Browser* browser = AddWindow();
  AddTab(browser, 101, /*foreground=*/true);
  content::WebContents* refusing = AddTab(browser, 102);
  content::WebContents* sibling = AddTab(browser, 102);  // keeps renderer 102 alive
  // Discards the page directly, not through its lifecycle unit, so the unit's state doesn't
  // change; the assertion below makes sure of that before the test relies on it.
  refusing->Discard();
  ASSERT_NE(resource_coordinator::LifecycleUnitState::DISCARDED,
            resource_coordinator::TabLifecycleUnitSource::GetLifecycleUnit(refusing)->GetState());
  fake_metrics_.SetCumulativeCPUUsage(102, base::TimeDelta());
  local_state()->SetBoolean(kLimitsCpuEnabled, true);
  local_state()->SetInteger(kLimitsCpuPercent, 10);

  StartAndTakeFirstSamples();
  // Both tabs live in renderer 102 and so have equal shares. The lower index decides, which makes
  // the refusing tab the one tried on the second tick over.
  UseProcessor(102, 60);
  Tick();
  UseProcessor(102, 60);
  Tick();
  EXPECT_EQ(0, Status().FindInt("slept_tabs"));
  EXPECT_FALSE(sibling->WasDiscarded()) << "one try per tick";

  // The unit now knows; the next tick over takes the sibling, and counts it.
  UseProcessor(102, 60);
  Tick();
  EXPECT_TRUE(sibling->WasDiscarded());
  EXPECT_EQ(1, Status().FindInt("slept_tabs"));
}

TEST_F(LimiterTest, ProtectedTabsAreNeverChosen) {
  struct Case {
    const char* name;
    Browser::Type window_type;
    bool pinned;
    bool audible;
    bool visible;
    bool form_input;
    bool already_discarded;
    size_t candidates;
  };
  // The first row is the control: a plain background tab is a candidate. Each later row changes
  // one property of it and must end with none, so a failure names the protection that broke.
  const Case cases[] = {
      {"background tab", Browser::TYPE_NORMAL, false, false, false, false, false, 1},
      {"pinned", Browser::TYPE_NORMAL, true, false, false, false, false, 0},
      {"audible", Browser::TYPE_NORMAL, false, true, false, false, false, 0},
      {"visible", Browser::TYPE_NORMAL, false, false, true, false, false, 0},
      {"unsubmitted form input", Browser::TYPE_NORMAL, false, false, false, true, false, 0},
      {"already discarded", Browser::TYPE_NORMAL, false, false, false, false, true, 0},
      {"popup window", Browser::TYPE_POPUP, false, false, false, false, false, 0},
      {"app window", Browser::TYPE_APP, false, false, false, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Browser* browser = AddWindow(c.window_type);
    // The window's active tab is visible; the tab under test comes after it.
    AddTab(browser, 199, /*foreground=*/true);
    content::WebContents* tab =
        AddTab(browser, 200, /*foreground=*/false, c.pinned ? ADD_PINNED : 0);
    if (c.visible)
      tab->WasShown();
    if (c.audible)
      tab->SetIsCurrentlyAudibleForTesting(true);
    if (c.form_input)
      tab->SetHadFormInteractionForTesting(true);
    if (c.already_discarded) {
      // This time the discard goes through the lifecycle unit, so the unit itself knows about it,
      // unlike in the test of a refused discard.
      resource_coordinator::TabLifecycleUnitSource::GetLifecycleUnit(tab)->Discard(
          resource_coordinator::LifecycleUnitDiscardReason::EXTERNAL, 0);
    }
    // The candidates are collected directly, without a Limiter or a tick, so processor use and
    // limits play no part here.
    std::vector<DiscardCandidate> candidates;
    EXPECT_TRUE(CollectDiscardCandidates(&candidates, browser));
    // One candidate also means that the window's active tab 199 was left out. The assertion has to
    // stop the test, since the next lines read the first element.
    ASSERT_EQ(c.candidates, candidates.size());
    if (c.candidates) {
      EXPECT_EQ(tab, candidates[0].contents);
      EXPECT_EQ(200, candidates[0].process_id);
    }
    // Only the windows go; the hosts for 199 and 200 stay and HostFor() hands them out again in
    // the next case.
    windows_.clear();
  }
}

TEST_F(LimiterTest, EqualSharesDiscardTheEarlierWindowThenTheLowerIndex) {
  Browser* first = AddWindow();
  Browser* second = AddWindow();
  AddTab(first, 401, /*foreground=*/true);
  AddTab(second, 402, /*foreground=*/true);
  // The second window's tab is added first and has the lowest process id, so neither the order of
  // insertion nor the id could explain why a tab of the first window is chosen.
  content::WebContents* second_a = AddTab(second, 301);
  content::WebContents* first_a = AddTab(first, 302);
  content::WebContents* first_b = AddTab(first, 303);
  for (base::ProcessId pid : {301, 302, 303})
    fake_metrics_.SetCumulativeCPUUsage(pid, base::TimeDelta());
  local_state()->SetBoolean(kLimitsCpuEnabled, true);
  local_state()->SetInteger(kLimitsCpuPercent, 20);

  StartLimiter();
  Tick();
  // Three shares of 10 percent make 30, over the limit of 20. Two such ticks allow exactly one
  // discard, which shows the winner of the tie.
  for (int i = 0; i < 2; ++i) {
    for (base::ProcessId pid : {301, 302, 303})
      UseProcessor(pid, 10);
    Tick();
  }
  EXPECT_TRUE(first_a->WasDiscarded());
  EXPECT_FALSE(first_b->WasDiscarded());
  EXPECT_FALSE(second_a->WasDiscarded());
}

TEST_F(LimiterTest, StatusIsRewrittenOnlyWhenAValueMovesEnough) {
  struct Case {
    int stored_ram;
    int stored_cpu;
    int ram;
    double cpu;
    bool written;
  };
  // The processor value has to move by 5: from 10, 14 is too little and 15 is enough. Memory has
  // to move by 50 MiB from 600 or 1000, but by 100 from 2000, so the step grows with the stored
  // value. The row with 951 and 6 checks moves downwards.
  const Case cases[] = {
      {1000, 10, 1049, 14, false}, {1000, 10, 1050, 14, true}, {1000, 10, 1049, 15, true},
      {1000, 10, 951, 6, false},   {600, 10, 649, 10, false},  {600, 10, 650, 10, true},
      {2000, 10, 2099, 10, false}, {2000, 10, 2100, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored_ram << " -> " << c.ram << ", cpu " << c.cpu);
    HostFor(101);
    fake_metrics_.SetFootprint(101, static_cast<uint64_t>(c.ram) * kMiB);
    fake_metrics_.SetCumulativeCPUUsage(101, base::TimeDelta());
    StartLimiter();
    Tick();  // The first tick has no processor share yet.
    // Replaces what the first tick published, so the next tick compares its values with this row's
    // record.
    local_state()->SetDict(kLimitsStatus, base::Value::Dict()
                                              .Set("ram_mb", c.stored_ram)
                                              .Set("cpu_percent", c.stored_cpu)
                                              .Set("slept_tabs", 0));
    UseProcessor(101, c.cpu);
    Tick();
    // Memory tells whether a write happened even where the processor value caused it: in the third
    // row 1049 replaces 1000, as the record is written as a whole.
    EXPECT_EQ(c.written ? c.ram : c.stored_ram, Status().FindInt("ram_mb"));
    ResetLimiter(nullptr);
  }
}

TEST_F(LimiterTest, DamagedOrHostileStoredRecordsForceAWriteWithoutOverflow) {
  constexpr int kMax = std::numeric_limits<int32_t>::max();
  constexpr int kMin = std::numeric_limits<int32_t>::min();
  // The measured values are 0, so in the first two records only the missing key or the string in
  // place of a number can cause the write. The last two hold the ends of the int32 range: the
  // distance from 0 to the lowest value, 2147483648, doesn't fit in an int32.
  const base::Value::Dict stored[] = {
      base::Value::Dict().Set("ram_mb", 0).Set("cpu_percent", 0),  // no "slept_tabs"
      base::Value::Dict().Set("ram_mb", "0").Set("cpu_percent", 0).Set("slept_tabs", 0),
      base::Value::Dict().Set("ram_mb", kMin).Set("cpu_percent", kMin).Set("slept_tabs", 0),
      base::Value::Dict().Set("ram_mb", kMax).Set("cpu_percent", kMax).Set("slept_tabs", 0),
  };
  HostFor(101);
  fake_metrics_.SetFootprint(101, 0);
  // One Limiter handles all four records, so each is replaced by a tick of a running Limiter that
  // has already published a status.
  StartLimiter();
  for (const base::Value::Dict& record : stored) {
    SCOPED_TRACE(record.DebugString());
    local_state()->SetDict(kLimitsStatus, record.Clone());
    Tick();
    EXPECT_EQ(0, Status().FindInt("ram_mb"));
    EXPECT_EQ(0, Status().FindInt("slept_tabs"));
  }
}

TEST_F(LimiterTest, HugeProcessorTimesSaturateThePercent) {
  HostFor(101);
  fake_metrics_.SetCumulativeCPUUsage(101, base::TimeDelta());
  fake_metrics_.SetFootprint(101, 0);
  StartLimiter();
  Tick();
  // The whole range of a TimeDelta within one 10-second tick comes to roughly 9 * 10^13 percent,
  // far more than an int32 holds, so the value must stop at the maximum and not wrap.
  fake_metrics_.SetCumulativeCPUUsage(101, base::TimeDelta::FiniteMax());
  Tick();
  EXPECT_EQ(std::numeric_limits<int32_t>::max(), Status().FindInt("cpu_percent"));
}

TEST_F(LimiterTest, VanishedProcessesLoseTheirHistoryAndAReusedIdStartsAnew) {
  Browser* browser = AddWindow();
  AddTab(browser, 102);
  // The process starts with 1 second on its account, which must not show up as use; the 30 percent
  // that follow bring it to 4 seconds.
  fake_metrics_.SetCumulativeCPUUsage(102, base::Seconds(1));
  StartLimiter();
  Tick();
  EXPECT_EQ(1, fake_metrics_.metrics_alive(102));
  UseProcessor(102, 30);
  Tick();
  EXPECT_EQ(1, fake_metrics_.metrics_created(102)) << "metrics live from tick to tick";
  EXPECT_EQ(30, Status().FindInt("cpu_percent"));

  // With the renderer gone, the next tick no longer finds process 102 and must let go of its
  // metrics and its last sample.
  windows_.clear();
  hosts_.clear();
  Tick();
  EXPECT_EQ(0, fake_metrics_.metrics_alive(102));
  EXPECT_EQ(0, Status().FindInt("cpu_percent"));

  // A new process under the same id, which has run longer than the old one
  // had: its time so far is not this tick's use.
  fake_metrics_.SetCumulativeCPUUsage(102, base::Seconds(9));
  HostFor(102);
  Tick();
  EXPECT_EQ(2, fake_metrics_.metrics_created(102));
  EXPECT_EQ(0, Status().FindInt("cpu_percent"));
  UseProcessor(102, 20);
  Tick();
  EXPECT_EQ(20, Status().FindInt("cpu_percent"));
}

// An id reused between two ticks, without a tick that missed it.
TEST_F(LimiterTest, ProcessorTimeGoingBackwardsCountsFromTheNewValue) {
  HostFor(102);
  fake_metrics_.SetCumulativeCPUUsage(102, base::TimeDelta());
  StartAndTakeFirstSamples();
  UseProcessor(102, 30);
  Tick();
  ASSERT_EQ(30, Status().FindInt("cpu_percent"));

  // The total falls from 3 seconds to 1, which would be a negative share. The tick reports 0 and
  // keeps 1 second as the new base, so the 4 seconds added next give 40 percent.
  fake_metrics_.SetCumulativeCPUUsage(102, base::Seconds(1));
  Tick();
  EXPECT_EQ(0, Status().FindInt("cpu_percent"));
  UseProcessor(102, 40);
  Tick();
  EXPECT_EQ(40, Status().FindInt("cpu_percent"));
}

// Every process of the browser counts: the browser itself, each ready
// renderer and each other child; a renderer whose channel is not connected
// yet waits for a later tick.
TEST_F(LimiterTest, TheFootprintIsOfTheBrowserItsReadyRenderersAndItsOtherChildren) {
  // Each footprint is a different power of two times 100 MiB, so the sum tells which processes
  // were counted: 1100 is 100 + 200 + 800.
  fake_metrics_.SetFootprint(base::Process::Current().Pid(), 100 * kMiB);
  HostFor(101);
  fake_metrics_.SetFootprint(101, 200 * kMiB);
  hosts_.push_back(std::make_unique<content::RenderProcessHost>(&profile_));
  content::RenderProcessHost* connecting = hosts_.back().get();
  connecting->SetProcessForTesting(102, /*channel_connected=*/false);
  fake_metrics_.SetFootprint(102, 400 * kMiB);
  std::unique_ptr<content::BrowserChildProcessHost> gpu =
      content::BrowserChildProcessHost::Create(content::PROCESS_TYPE_GPU);
  gpu->SetProcessForTesting(103);
  // The child created below never gets a process, so the tick also has to cope with a host that is
  // still launching.
  fake_metrics_.SetFootprint(103, 800 * kMiB);
  std::unique_ptr<content::BrowserChildProcessHost> launching =
      content::BrowserChildProcessHost::Create(content::PROCESS_TYPE_UTILITY);

  StartAndTakeFirstSamples();
  EXPECT_EQ(1100, Status().FindInt("ram_mb"));
  // Once its channel is connected, the renderer's 400 MiB join the sum and make it 1500.
  connecting->SetProcessForTesting(102, /*channel_connected=*/true);
  Tick();
  EXPECT_EQ(1500, Status().FindInt("ram_mb"));
}

// A process whose time can't be read this tick has no share in it, so a
// share measured earlier can't make its tab the busiest; its last sample
// stays for the next tick.
TEST_F(LimiterTest, AProcessWhoseTimeCantBeReadHasNoShareThatTick) {
  HostFor(102);
  fake_metrics_.SetCumulativeCPUUsage(102, base::TimeDelta());
  StartAndTakeFirstSamples();
  UseProcessor(102, 30);
  Tick();
  LimiterTestApi api(GetLimiterForTesting());
  // Without this check the 0 expected after the error would prove nothing, as the share might
  // never have existed.
  ASSERT_EQ(1u, api.shares().count(102));

  fake_metrics_.SetCPUUsageError(102, base::ProcessUsageError::kSystemError);
  Tick();
  EXPECT_EQ(0u, api.shares().count(102));
  EXPECT_EQ(0, Status().FindInt("cpu_percent"));
}

// The cap as a URL load without a throttling profile of its own sees it.
std::optional<double> LoaderThroughput() {
  network::ResourceRequest request;
  request.url = GURL("https://example.com/file");
  network::URLLoader loader(request);
  network::mojom::NetworkConditionsPtr conditions = loader.GetThrottlingConditions();
  // No conditions means that no cap applies, which is different from a cap of 0.
  if (!conditions)
    return std::nullopt;
  // One preference caps both directions, so a single number can stand for the pair.
  EXPECT_EQ(conditions->download_throughput, conditions->upload_throughput);
  return conditions->download_throughput;
}

TEST_F(LimiterTest, BandwidthCapFollowsItsPreferencesAndOutlivesTheLimiter) {
  StartLimiter();
  // Runs the tasks already posted without moving the mock clock, so the checks don't depend on a
  // tick.
  env_.RunUntilIdle();
  EXPECT_EQ(std::nullopt, LoaderThroughput()) << "off by default";

  local_state()->SetInteger(kLimitsNetworkKbps, 17);
  env_.RunUntilIdle();
  EXPECT_EQ(std::nullopt, LoaderThroughput()) << "a change while off sends no rule";

  local_state()->SetBoolean(kLimitsNetworkEnabled, true);
  env_.RunUntilIdle();
  // The cap is the preference times 1024, 17 * 1024 = 17408, and it uses the value stored while
  // the rule was off.
  EXPECT_EQ(17408.0, LoaderThroughput());

  local_state()->SetInteger(kLimitsNetworkKbps, -5);
  env_.RunUntilIdle();
  // A value below the range is raised to 16, and 16 * 1024 = 16384; a negative cap never reaches
  // the loader.
  EXPECT_EQ(16384.0, LoaderThroughput());

  // A second Limiter sends its own rule, here with the default cap; its
  // predecessor's stays too.
  local_state()->ClearPref(kLimitsNetworkKbps);
  StartLimiter();
  env_.RunUntilIdle();
  // The default cap is 2048, and 2048 * 1024 = 2097152.
  EXPECT_EQ(2097152.0, LoaderThroughput());

  ResetLimiter(nullptr);
  env_.RunUntilIdle();
  EXPECT_EQ(2097152.0, LoaderThroughput()) << "shutdown leaves the rule in place";
}

// The network service is new to this test and no preference changes after
// the start, so only the Limiter's constructor can have sent the rule.
TEST_F(LimiterTest, BandwidthCapAlreadyOnAtStartIsSentAtConstruction) {
  // Both preferences must be stored before the start; set afterwards, they would test the reaction
  // to a change instead.
  local_state()->SetBoolean(kLimitsNetworkEnabled, true);
  local_state()->SetInteger(kLimitsNetworkKbps, 100);
  StartLimiter();
  env_.RunUntilIdle();
  EXPECT_EQ(102400.0, LoaderThroughput());
}

TEST(LimiterRealProcessTest, ABusyRendererGetsAShareAndTheProcessesAFootprint) {
  // No fixture here, because LimiterTest would replace the process metrics with fakes.
  base::test::TaskEnvironment env(base::test::TaskEnvironment::TimeSource::MOCK_TIME);
  ScopedTestingNetworkService network_service;
  ScopedTestingLocalState local_state;
  TestingProfile profile;
  content::RenderProcessHost host(&profile);
  base::CommandLine busy_loop(base::FilePath("/bin/sh"));
  busy_loop.AppendArg("-c");
  // An endless shell loop uses processor time for as long as it runs, so the process is certain to
  // have some when it is sampled.
  busy_loop.AppendArg("while :; do :; done");
  ASSERT_TRUE(host.Init(busy_loop));
  const base::ProcessId pid = host.GetProcess().Pid();

  StartLimiter();
  env.FastForwardBy(kLimiterSampleInterval);  // First samples.
  // Real processor time passes while the mock clock stands still.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  env.FastForwardBy(kLimiterSampleInterval);

  LimiterTestApi api(GetLimiterForTesting());
  ASSERT_TRUE(api.shares().contains(pid));
  EXPECT_GT(api.shares().at(pid), 0.0);
  EXPECT_GT(*local_state.Get()->GetDict(kLimitsStatus).FindInt("ram_mb"), 0)
      << "the browser process itself has a footprint";
  // The Limiter has to go before the local objects above are destroyed at the end of the scope.
  ResetLimiter(nullptr);
}

}  // namespace
}  // namespace vorn
