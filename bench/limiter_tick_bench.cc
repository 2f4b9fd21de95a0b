// The Limiter's tick against the bare cost of reading each process's metrics
// once, over real child processes, and the Local State writes of an idle run.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/files/scoped_temp_dir.h"
#include "base/logging.h"
#include "base/process/process_metrics.h"
#include "base/test/scoped_fake_process_metrics.h"
#include "base/test/task_environment.h"
#include "chrome/browser/prefs/browser_prefs.h"
#include "chrome/browser/vorn/vorn_limiter.h"
#include "chrome/test/base/scoped_testing_network_service.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "components/prefs/json_pref_store.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/render_process_host.h"

namespace {

// N sleeping children, each standing behind one renderer host.
class ChildProcesses {
 public:
  explicit ChildProcesses(int count) {
    for (int i = 0; i < count; ++i) {
      pid_t pid = fork();
      if (pid == 0) {
        execl("/bin/sleep", "sleep", "3600", static_cast<char*>(nullptr));
        _exit(127);
      }
      pids_.push_back(pid);
    }
  }
  ~ChildProcesses() {
    for (pid_t pid : pids_)
      kill(pid, SIGKILL);
    for (pid_t pid : pids_)
      waitpid(pid, nullptr, 0);
  }
  const std::vector<pid_t>& pids() const { return pids_; }

 private:
  std::vector<pid_t> pids_;
};

class LimiterHarness {
 public:
  explicit LimiterHarness(std::unique_ptr<PrefService> local_state)
      : local_state_(std::move(local_state)) {
    TestingBrowserProcess::CreateInstance();
    TestingBrowserProcess::GetGlobal()->SetLocalState(local_state_.get());
  }
  ~LimiterHarness() {
    vorn::ResetLimiter(nullptr);
    hosts_.clear();
    TestingBrowserProcess::DeleteInstance();
  }
  void AddRenderers(const std::vector<pid_t>& pids) {
    for (pid_t pid : pids) {
      hosts_.push_back(std::make_unique<content::RenderProcessHost>(&profile_));
      hosts_.back()->SetProcessForTesting(pid);
    }
  }
  void Tick() { env_.FastForwardBy(vorn::kLimiterSampleInterval); }
  PrefService* local_state() { return local_state_.get(); }

 private:
  base::test::TaskEnvironment env_{base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  ScopedTestingNetworkService network_service_;
  std::unique_ptr<PrefService> local_state_;
  TestingProfile profile_;
  std::vector<std::unique_ptr<content::RenderProcessHost>> hosts_;
};

std::unique_ptr<PrefService> MakeLocalState(const base::FilePath& file) {
  auto registry = base::MakeRefCounted<PrefRegistrySimple>();
  RegisterLocalState(registry.get());
  return std::make_unique<PrefService>(registry, std::make_unique<JsonPrefStore>(file));
}

// Reports the tick's time and, as counters, the floor measured in the same
// run and their ratio (goal: at most 1.3 at 1000 processes).
void BM_LimiterTick(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ChildProcesses children(count);
  base::ScopedTempDir dir;
  CHECK(dir.CreateUniqueTempDir());
  LimiterHarness harness(MakeLocalState(dir.GetPath().Append("Local State")));
  harness.AddRenderers(children.pids());

  std::vector<std::unique_ptr<base::ProcessMetrics>> floor_metrics;
  for (pid_t pid : children.pids())
    floor_metrics.push_back(base::ProcessMetrics::CreateProcessMetrics(pid));

  vorn::StartLimiter();
  harness.Tick();  // First samples open the files.
  for (auto& metrics : floor_metrics) {
    benchmark::DoNotOptimize(metrics->GetMemoryInfo());
    benchmark::DoNotOptimize(metrics->GetCumulativeCPUUsage());
  }

  using Clock = std::chrono::steady_clock;
  Clock::duration floor_time{}, tick_time{};
  int64_t rounds = 0;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    for (auto& metrics : floor_metrics) {
      benchmark::DoNotOptimize(metrics->GetMemoryInfo());
      benchmark::DoNotOptimize(metrics->GetCumulativeCPUUsage());
    }
    Clock::time_point middle = Clock::now();
    harness.Tick();
    Clock::time_point end = Clock::now();
    floor_time += middle - start;
    tick_time += end - middle;
    ++rounds;
  }
  auto us = [&](Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count() / static_cast<double>(rounds);
  };
  state.counters["floor_us"] = us(floor_time);
  state.counters["tick_us"] = us(tick_time);
  state.counters["ratio"] = us(tick_time) / us(floor_time);
  state.counters["tick_us_per_process"] = us(tick_time) / count;
}
BENCHMARK(BM_LimiterTick)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// An idle hour (360 ticks) with steady values: Local State is written for the
// first status record only (goal: no write after it).
void BM_IdleHourLocalStateWrites(benchmark::State& state) {
  for (auto _ : state) {
    base::ScopedTempDir dir;
    CHECK(dir.CreateUniqueTempDir());
    base::test::ScopedFakeProcessMetrics fake_metrics;
    LimiterHarness harness(MakeLocalState(dir.GetPath().Append("Local State")));
    harness.AddRenderers({4242});
    fake_metrics.SetFootprint(4242, 512u << 20);
    fake_metrics.SetCumulativeCPUUsage(4242, base::TimeDelta());
    vorn::StartLimiter();
    for (int i = 0; i < 360; ++i) {
      fake_metrics.AddCumulativeCPUUsage(4242, base::Milliseconds(100));
      harness.Tick();
    }
    auto* store = static_cast<JsonPrefStore*>(harness.local_state()->user_pref_store());
    state.counters["local_state_writes"] = store->write_count();
  }
}
BENCHMARK(BM_IdleHourLocalStateWrites)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The network service logs every rule it receives; keep the table readable.
  logging::SetMinLogLevel(logging::LOGGING_WARNING);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
