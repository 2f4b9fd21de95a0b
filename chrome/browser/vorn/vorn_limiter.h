#ifndef CHROME_BROWSER_VORN_VORN_LIMITER_H_
#define CHROME_BROWSER_VORN_VORN_LIMITER_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/memory/raw_ptr.h"
#include "base/time/time.h"
#include "base/timer/timer.h"
#include "base/unguessable_token.h"
#include "components/prefs/pref_change_registrar.h"

class BrowserWindowInterface;
class PrefRegistrySimple;

namespace base {
class Process;
class ProcessMetrics;
}  // namespace base

namespace content {
class WebContents;
}

namespace vorn {

inline constexpr char kLimitsRamEnabled[] = "vorn.limits.ram_enabled";
inline constexpr char kLimitsRamMb[] = "vorn.limits.ram_mb";
inline constexpr char kLimitsCpuEnabled[] = "vorn.limits.cpu_enabled";
inline constexpr char kLimitsCpuPercent[] = "vorn.limits.cpu_percent";
inline constexpr char kLimitsNetworkEnabled[] = "vorn.limits.network_enabled";
inline constexpr char kLimitsNetworkKbps[] = "vorn.limits.network_kbps";
inline constexpr char kLimitsStatus[] = "vorn.limits.status";

// How often the Limiter samples the browser's processes.
inline constexpr base::TimeDelta kLimiterSampleInterval = base::Seconds(10);

// One tab the processor rule may put to sleep, with the renderer process
// that hosts its primary main frame.
struct DiscardCandidate {
  raw_ptr<content::WebContents> contents;
  int32_t process_id;
};

// The browser's resource limiter. Every 10 seconds it samples the memory
// footprint and processor time of all the browser's processes, discards a
// page while memory is over the user's limit, discards the busiest background
// tab while the processor limit stays exceeded, and publishes what it
// measured in "vorn.limits.status". It also keeps the network service's
// bandwidth cap equal to the two network preferences.
class Limiter {
 public:
  Limiter();
  Limiter(const Limiter&) = delete;
  Limiter& operator=(const Limiter&) = delete;
  ~Limiter();

  const base::UnguessableToken& owner_token() const { return owner_token_; }

 private:
  friend class LimiterTestApi;

  void ApplyNetworkLimits();
  void OnSampleTimer();
  void SampleAllProcesses(base::TimeDelta elapsed);
  void SampleProcess(const base::Process& process, base::TimeDelta elapsed);
  void ApplyMemoryRule(int32_t ram_mb);
  void ApplyProcessorRule(int32_t cpu_percent);
  void DiscardBusiestCandidate();
  void PublishStatus(int32_t ram_mb, int32_t cpu_percent);

  // What the Limiter keeps of one process from tick to tick. The metrics
  // reader stays open between samples, as the platform's readers are meant
  // to be used.
  struct SampledProcess {
    SampledProcess();
    SampledProcess(SampledProcess&&);
    SampledProcess& operator=(SampledProcess&&);
    ~SampledProcess();

    std::unique_ptr<base::ProcessMetrics> metrics;
    // The processor time read at the last tick that could read it.
    std::optional<base::TimeDelta> cpu_time;
    // The share of the whole machine used since the tick before, when this
    // tick could measure it.
    std::optional<double> cpu_share;
    // The tick that last found the process.
    uint64_t seen_in_tick = 0;
  };

  // The share |process_id| used over the last interval, when measured.
  std::optional<double> CpuShareOf(int32_t process_id) const;

  const base::UnguessableToken owner_token_;
  PrefChangeRegistrar registrar_;
  base::RepeatingTimer sample_timer_;
  base::TimeTicks last_sample_time_;
  std::unordered_map<int32_t, SampledProcess> processes_;
  uint64_t tick_ = 0;
  int64_t total_memory_ = 0;
  base::TimeDelta total_cpu_;
  bool cpu_over_ = false;
  int32_t slept_tabs_ = 0;
};

// Declares the seven "vorn.limits." keys of Local State.
void RegisterLimiterPrefs(PrefRegistrySimple* registry);

// Builds the browser's one Limiter and keeps it in the browser-wide owner; a
// Limiter already there is destroyed after the new one is in place.
void StartLimiter();

// Puts |replacement| (null at shutdown) into the owner and destroys the
// Limiter that was there.
void ResetLimiter(std::unique_ptr<Limiter> replacement);

// The Limiter in the owner, or null.
Limiter* GetLimiterForTesting();

// The per-window step of the processor rule: appends the window's tabs that
// may be discarded. Always true (go on with the next window).
bool CollectDiscardCandidates(std::vector<DiscardCandidate>* candidates,
                              BrowserWindowInterface* browser);

}  // namespace vorn

#endif  // CHROME_BROWSER_VORN_VORN_LIMITER_H_
