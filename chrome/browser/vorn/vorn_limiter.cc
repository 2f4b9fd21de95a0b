/*
 * Samples the browser's processes on a repeating timer and puts tabs to sleep while memory or
 * processor use is over the user's limits. Each tick first refreshes the per-process history and
 * the totals, then passes the rounded totals to the memory rule, the processor rule and the status
 * record, in that order. The processor rule also reads the per-process shares that the sampling
 * left behind. The network cap runs apart from the timer: it is sent at construction and again
 * when one of its preferences changes. One static owner holds the running Limiter until it is
 * replaced or reset.
 */
#include "chrome/browser/vorn/vorn_limiter.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "base/no_destructor.h"
#include "base/process/process.h"
#include "base/process/process_handle.h"
#include "base/process/process_metrics.h"
#include "base/system/sys_info.h"
#include "base/values.h"
#include "chrome/browser/net/system_network_context_manager.h"
#include "chrome/browser/performance_manager/policies/page_discarding_helper.h"
#include "chrome/browser/resource_coordinator/lifecycle_unit.h"
#include "chrome/browser/resource_coordinator/tab_lifecycle_unit_source.h"
#include "chrome/browser/ui/browser_window/public/browser_window_interface.h"
#include "chrome/browser/ui/browser_window/public/browser_window_interface_iterator.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/vorn/vorn_limiter_profile.h"
#include "chrome/browser/vorn/vorn_local_state.h"
#include "components/performance_manager/public/graph/page_node.h"
#include "components/performance_manager/public/performance_manager.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/browser_child_process_host_iterator.h"
#include "content/public/browser/child_process_data.h"
#include "content/public/browser/child_process_task_port_provider_mac.h"
#include "content/public/browser/network_service_instance.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/render_process_host.h"
#include "content/public/browser/visibility.h"
#include "content/public/browser/web_contents.h"

namespace vorn {
namespace {

// Keys inside the dictionary stored under kLimitsStatus; PublishStatus() both reads and writes
// them.
constexpr char kStatusRamMb[] = "ram_mb";
constexpr char kStatusCpuPercent[] = "cpu_percent";
constexpr char kStatusSleptTabs[] = "slept_tabs";

// Below this share (percent of the machine) the busiest tab is idle anyway.
constexpr double kMinimumShareToDiscard = 1.0;

// Returned by reference so that ResetLimiter() can swap the content. NoDestructor means process
// exit does not destroy the Limiter; that takes a ResetLimiter() call with null.
std::unique_ptr<Limiter>& LimiterOwner() {
  static base::NoDestructor<std::unique_ptr<Limiter>> owner;
  return *owner;
}

// A missing Local State ends the process here, so callers use the result without a null check.
PrefService* RequiredLocalState() {
  PrefService* local_state = LocalState();
  CHECK(local_state) << "the Limiter needs Local State";
  return local_state;
}

// A double as int32, saturating (NaN gives 0).
int32_t SaturatedInt32(double value) {
  // NaN is the one value that differs from itself. It has to be caught first: it would fail both
  // range checks below and reach the cast, which is undefined for it.
  if (!(value == value))  // NaN
    return 0;
  // Both int32 limits are exact as doubles, so what gets past these two checks is in range for the
  // cast, which drops the fraction: 50.9 gives 50.
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace

// Local State must exist and the limiter preferences must be registered before this runs. The
// Unretained pointers hold because the registrar and the timer are members, so their callbacks end
// with the Limiter.
Limiter::Limiter() : owner_token_(base::UnguessableToken::Create()) {
  registrar_.Init(RequiredLocalState());
  registrar_.Add(kLimitsNetworkEnabled,
                 base::BindRepeating(&Limiter::ApplyNetworkLimits, base::Unretained(this)));
  registrar_.Add(kLimitsNetworkKbps,
                 base::BindRepeating(&Limiter::ApplyNetworkLimits, base::Unretained(this)));
  // The registrar reports changes only, so the values already stored are sent here once.
  ApplyNetworkLimits();
  // Sets the start of the first interval. No process is sampled yet, so the first tick only
  // gathers processor baselines and reports 0 percent.
  last_sample_time_ = base::TimeTicks::Now();
  sample_timer_.Start(FROM_HERE, kLimiterSampleInterval,
                      base::BindRepeating(&Limiter::OnSampleTimer, base::Unretained(this)));
}

Limiter::~Limiter() = default;

namespace {

// Whether the new figures moved far enough from the stored record to be worth
// a write, so that an idle browser does not rewrite Local State every tick.
// The stored record is writable through the settings API, so its values may
// be anything: the differences are taken in 64 bits, where they cannot
// overflow.
bool StatusMovedEnough(int32_t ram,
                       int32_t cpu,
                       int32_t slept,
                       int32_t old_ram,
                       int32_t old_cpu,
                       int32_t old_slept) {
  // Memory must move by 5 percent of the stored figure, and by at least 50 MB. With 4096 stored
  // the threshold is 204, so 4299 is not written and 4300 is. With 600 stored, 30 is raised to 50,
  // as is a negative result from a negative stored value.
  int64_t ram_delta = std::llabs(static_cast<int64_t>(ram) - old_ram);
  int64_t ram_threshold = std::max<int64_t>(50, old_ram / 20);
  int64_t cpu_delta = std::llabs(static_cast<int64_t>(cpu) - old_cpu);
  // A processor change of 4 points is ignored and one of 5 is written. A changed count of slept
  // tabs is written whatever the other two figures do.
  return !(ram_delta < ram_threshold && cpu_delta <= 4 && old_slept == slept);
}

}  // namespace

// Sends the complete rule list for this Limiter's owner token on each call. A switched-off cap is
// sent as an empty list, which is how an earlier rule gets withdrawn.
void Limiter::ApplyNetworkLimits() {
  // The manager is created with the network service.
  if (!SystemNetworkContextManager::GetInstance())
    content::GetNetworkService();
  // Looked up again because the call above may just have created it.
  SystemNetworkContextManager* manager = SystemNetworkContextManager::GetInstance();
  CHECK(manager) << "no system network context manager";
  PrefService* local_state = RequiredLocalState();
  manager->GetContext()->SetNetworkConditions(
      kLimiterProfileId, owner_token_,
      BuildLimiterNetworkConditions(local_state->GetBoolean(kLimitsNetworkEnabled),
                                    local_state->GetInteger(kLimitsNetworkKbps)));
}

// The sampling must come first: it fills the totals and the shares that the rest of the tick
// reads. The status goes last so that its count includes tabs slept in this tick, while its memory
// and processor figures are those from before the discards.
void Limiter::OnSampleTimer() {
  const base::TimeTicks now = base::TimeTicks::Now();
  const base::TimeDelta elapsed = now - last_sample_time_;
  const base::TimeTicks previous = last_sample_time_;
  last_sample_time_ = now;

  SampleAllProcesses(elapsed);
  int32_t cpu = 0;
  // Guards the division against an empty interval. The result is a share of the whole machine: 40
  // seconds of processor time over 10 seconds on 8 processors is 4000 / 80 = 50 percent.
  if (now > previous)
    cpu = SaturatedInt32((total_cpu_ * 100.0) / (elapsed * base::SysInfo::NumberOfProcessors()));
  // The shift turns bytes into whole units of 1048576 bytes, rounding down.
  const int32_t ram = SaturatedInt32(static_cast<double>(total_memory_ >> 20));
  ApplyMemoryRule(ram);
  ApplyProcessorRule(cpu);
  PublishStatus(ram, cpu);
}

// Defined here because the header only forward-declares base::ProcessMetrics, and destroying the
// unique_ptr to it needs the complete type.
Limiter::SampledProcess::SampledProcess() = default;
Limiter::SampledProcess::SampledProcess(SampledProcess&&) = default;
Limiter::SampledProcess& Limiter::SampledProcess::operator=(SampledProcess&&) = default;
Limiter::SampledProcess::~SampledProcess() = default;

// Visits the browser process, the renderers and the other child processes, rebuilding both totals
// from zero. The tick number marks the entries found this time; it is raised before the first
// visit, so a new entry's 0 never passes for the current tick.
void Limiter::SampleAllProcesses(base::TimeDelta elapsed) {
  ++tick_;
  total_memory_ = 0;
  total_cpu_ = base::TimeDelta();

  SampleProcess(base::Process::Current(), elapsed);
  for (content::RenderProcessHost::iterator it = content::RenderProcessHost::AllHostsIterator();
       !it.IsAtEnd(); it.Advance()) {
    content::RenderProcessHost* host = it.GetCurrentValue();
    // A renderer host can exist without a running process, so hosts that are not ready or have no
    // process id are passed over.
    if (host->GetProcess().Pid() != 0 && host->IsReady())
      SampleProcess(host->GetProcess(), elapsed);
  }
  for (content::BrowserChildProcessHostIterator it; !it.Done(); ++it)
    SampleProcess(it.GetData().GetProcess(), elapsed);

  // A process that went away loses its history; a reused id starts anew.
  std::erase_if(processes_, [&](const auto& entry) { return entry.second.seen_in_tick != tick_; });
}

// Acts only when memory is strictly over the limit: at 4096 with a limit of 4096 nothing happens.
// It asks for one discard per tick, and the next tick's sample decides whether another is needed.
void Limiter::ApplyMemoryRule(int32_t ram) {
  PrefService* local_state = RequiredLocalState();
  if (!local_state->GetBoolean(kLimitsRamEnabled) || local_state->GetInteger(kLimitsRamMb) >= ram)
    return;
  auto* helper = performance_manager::policies::PageDiscardingHelper::GetFromGraph(
      performance_manager::PerformanceManager::GetGraph());
  // A zero minimum time in the background waives the platform's protection
  // of pages that went there recently.
  if (helper->DiscardAPage(
          performance_manager::policies::PageDiscardingHelper::DiscardReason::PROACTIVE,
          base::TimeDelta())) {
    // Counts only discards the helper reports as done, so a tick without a suitable page leaves
    // the figure alone.
    ++slept_tabs_;
  }
}

// With a limit of 50, ticks of 60, 60 and 60 give a note, a discard attempt and another attempt,
// since the flag stays set. A tick at 50 or below, or a switched-off rule, clears it and the count
// starts over.
void Limiter::ApplyProcessorRule(int32_t cpu) {
  PrefService* local_state = RequiredLocalState();
  if (!local_state->GetBoolean(kLimitsCpuEnabled) ||
      cpu <= local_state->GetInteger(kLimitsCpuPercent)) {
    cpu_over_ = false;
    return;
  }
  // The first tick over the limit only takes note: a short burst sleeps
  // nothing.
  if (!cpu_over_)
    cpu_over_ = true;
  else
    DiscardBusiestCandidate();
}

void Limiter::PublishStatus(int32_t ram, int32_t cpu) {
  PrefService* local_state = RequiredLocalState();
  const base::Value::Dict& stored = local_state->GetDict(kLimitsStatus);
  // The fallbacks stand for a missing or non-integer entry. Since the count of slept tabs starts
  // at 0 and only grows, the -1 differs from it and forces a write.
  const int32_t old_ram = stored.FindInt(kStatusRamMb).value_or(-1000);
  const int32_t old_cpu = stored.FindInt(kStatusCpuPercent).value_or(-1000);
  const int32_t old_slept = stored.FindInt(kStatusSleptTabs).value_or(-1);
  if (!StatusMovedEnough(ram, cpu, slept_tabs_, old_ram, old_cpu, old_slept))
    return;
  // A fresh dictionary replaces the stored one whole, so other keys found in it do not survive a
  // write.
  base::Value::Dict status;
  status.Set(kStatusRamMb, ram);
  status.Set(kStatusCpuPercent, cpu);
  status.Set(kStatusSleptTabs, slept_tabs_);
  local_state->SetDict(kLimitsStatus, std::move(status));
}

// Adds one process to the totals and updates its history. Processor time is cumulative, so a share
// needs two readings; the first one only becomes the baseline.
void Limiter::SampleProcess(const base::Process& process, base::TimeDelta elapsed) {
  const int32_t pid = process.Pid();
  if (pid == 0)
    return;
  // Creates the entry when the id is new. The zero id is turned away before this, so the map never
  // holds it.
  SampledProcess& sampled = processes_[pid];
  // A process reached twice in one tick is counted once.
  if (sampled.seen_in_tick == tick_)
    return;
  sampled.seen_in_tick = tick_;
  // Cleared before the reading, so that a failed one leaves no share from an earlier tick behind.
  sampled.cpu_share.reset();
  if (!sampled.metrics) {
    sampled.metrics = base::ProcessMetrics::CreateProcessMetrics(
        pid, content::ChildProcessTaskPortProvider::GetInstance());
  }

  if (auto memory = sampled.metrics->GetMemoryInfo(); memory.has_value()) {
    const uint64_t footprint = memory->phys_footprint;
    // The sum stops at the int64 maximum instead of overflowing. The total is never negative, so
    // the room left is not either.
    const uint64_t room =
        static_cast<uint64_t>(std::numeric_limits<int64_t>::max() - total_memory_);
    total_memory_ += static_cast<int64_t>(std::min(footprint, room));
  }

  auto usage = sampled.metrics->GetCumulativeCPUUsage();
  if (!usage.has_value())
    return;
  const base::TimeDelta current = usage.value();
  // A figure lower than the last one cannot be the same process running on, as when its id was
  // reused between ticks. It then counts as a new baseline and adds nothing.
  if (sampled.cpu_time && elapsed.is_positive() && current >= *sampled.cpu_time) {
    const base::TimeDelta used = current - *sampled.cpu_time;
    total_cpu_ += used;
    // Uses the same scale as the total: 5 seconds used in a 10-second interval on 8 processors is
    // 500 / 80 = 6.25 percent.
    sampled.cpu_share = (used * 100.0) / (elapsed * base::SysInfo::NumberOfProcessors());
  }
  sampled.cpu_time = current;
}

// Gives nullopt both for an unknown process and for one without a measured share, such as one seen
// for the first time.
std::optional<double> Limiter::CpuShareOf(int32_t process_id) const {
  // Processes the last tick did not find are gone from the map by now.
  auto it = processes_.find(process_id);
  return it == processes_.end() ? std::nullopt : it->second.cpu_share;
}

void Limiter::DiscardBusiestCandidate() {
  std::vector<DiscardCandidate> candidates;
  ForEachCurrentBrowserWindowInterfaceOrderedByCreation([&](BrowserWindowInterface* browser) {
    return CollectDiscardCandidates(&candidates, browser);
  });
  if (candidates.empty())
    return;
  // An unmeasured candidate ranks as 0. Tabs in one renderer process all get that process's full
  // share, so they tie with each other.
  auto share = [&](const DiscardCandidate& c) { return CpuShareOf(c.process_id).value_or(0.0); };
  const DiscardCandidate* best = &candidates.front();
  for (const DiscardCandidate& candidate : candidates) {
    // Strictly greater: ties keep the earlier window, then the lower index.
    if (share(*best) < share(candidate))
      best = &candidate;
  }
  // Read again without the fallback, so that an unmeasured winner ends the search, as does one
  // below 1 percent.
  const std::optional<double> best_share = CpuShareOf(best->process_id);
  if (!best_share || *best_share < kMinimumShareToDiscard)
    return;
  resource_coordinator::LifecycleUnit* unit =
      resource_coordinator::TabLifecycleUnitSource::GetLifecycleUnit(best->contents);
  if (unit && unit->Discard(resource_coordinator::LifecycleUnitDiscardReason::EXTERNAL,
                            /*memory_footprint_estimate=*/0)) {
    ++slept_tabs_;
  }
}

bool CollectDiscardCandidates(std::vector<DiscardCandidate>* candidates,
                              BrowserWindowInterface* browser) {
  if (browser->GetType() != BrowserWindowInterface::TYPE_NORMAL)
    return true;
  TabStripModel* model = browser->GetTabStripModel();
  if (!model)
    return true;
  // Leaves out pinned, audible and visible tabs, then those with form input, and finally those
  // without a lifecycle unit or already discarded. A tab without a page node is not held back by
  // the form check.
  for (int i = 0; i < model->count(); ++i) {
    content::WebContents* contents = model->GetWebContentsAt(i);
    if (!contents || i < model->IndexOfFirstNonPinnedTab() || contents->IsCurrentlyAudible() ||
        contents->GetVisibility() == content::Visibility::VISIBLE) {
      continue;
    }
    // An external discard bypasses the platform's protections, so the user's
    // unsubmitted form input is protected here.
    base::WeakPtr<performance_manager::PageNode> page =
        performance_manager::PerformanceManager::GetPrimaryPageNodeForWebContents(contents);
    if (page && page->HadFormInteraction())
      continue;
    resource_coordinator::LifecycleUnit* unit =
        resource_coordinator::TabLifecycleUnitSource::GetLifecycleUnit(contents);
    if (!unit || unit->GetState() == resource_coordinator::LifecycleUnitState::DISCARDED)
      continue;
    // The process id is what links the tab to the shares sampled in this tick.
    candidates->push_back(
        {contents, contents->GetPrimaryMainFrame()->GetProcess()->GetProcess().Pid()});
  }
  return true;
}

// Has to run before a Limiter is built, since its constructor reads these preferences. All three
// limits start switched off, and the status starts as an empty dictionary.
void RegisterLimiterPrefs(PrefRegistrySimple* registry) {
  registry->RegisterBooleanPref(kLimitsRamEnabled, false);
  registry->RegisterIntegerPref(kLimitsRamMb, 4096);
  registry->RegisterBooleanPref(kLimitsCpuEnabled, false);
  registry->RegisterIntegerPref(kLimitsCpuPercent, 50);
  registry->RegisterBooleanPref(kLimitsNetworkEnabled, false);
  registry->RegisterIntegerPref(kLimitsNetworkKbps, 2048);
  registry->RegisterDictionaryPref(kLimitsStatus);
}

// The new Limiter is fully built before the old one is taken out, so for a moment both exist, each
// with its own owner token.
void StartLimiter() {
  ResetLimiter(std::make_unique<Limiter>());
}

void ResetLimiter(std::unique_ptr<Limiter> replacement) {
  // Moved out first so that the owner already holds the replacement while the old Limiter is being
  // destroyed.
  std::unique_ptr<Limiter> old = std::move(LimiterOwner());
  LimiterOwner() = std::move(replacement);
  old.reset();
}

Limiter* GetLimiterForTesting() {
  return LimiterOwner().get();
}

}  // namespace vorn
