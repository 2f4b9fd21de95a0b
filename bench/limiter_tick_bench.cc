// The Limiter's tick against its floor over real child processes, measured in
// the same run: per process one read of the kept /proc/<pid>/statm and one
// read of the process's CPU-time clock, written bare here with no project
// code. Also the Local State writes of an idle run.

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>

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

// The least work that gives a tick its numbers: resident minus shared
// pages from a kept statm file, and the CPU-time clock.
class BareSampler {
 public:
  explicit BareSampler(const std::vector<pid_t>& pids) {
    for (pid_t pid : pids) {
      Process p;
      const std::string path = "/proc/" + std::to_string(pid) + "/statm";
      p.statm = open(path.c_str(), O_RDONLY | O_CLOEXEC);
      if (p.statm < 0 || clock_getcpuclockid(pid, &p.clock) != 0)
        abort();
      processes_.push_back(p);
    }
  }
  ~BareSampler() {
    for (const Process& p : processes_)
      close(p.statm);
  }
  // Sum of the anonymous bytes and of the processor time of every process.
  std::pair<uint64_t, int64_t> Sample() const {
    uint64_t memory = 0;
    int64_t cpu_ns = 0;
    char buffer[128];
    for (const Process& p : processes_) {
      const ssize_t n = pread(p.statm, buffer, sizeof(buffer) - 1, 0);
      if (n <= 0)
        abort();
      buffer[n] = '\0';
      char* end = nullptr;
      strtoull(buffer, &end, 10);
      const uint64_t resident = strtoull(end, &end, 10);
      const uint64_t shared = strtoull(end, &end, 10);
      memory += (resident - shared) * 4096;
      timespec ts;
      if (clock_gettime(p.clock, &ts) != 0)
        abort();
      cpu_ns += ts.tv_sec * 1'000'000'000LL + ts.tv_nsec;
    }
    return {memory, cpu_ns};
  }

 private:
  struct Process {
    int statm = -1;
    clockid_t clock = 0;
  };
  std::vector<Process> processes_;
};

// Reports the tick's time and, as counters, the floor measured in the same
// run and their ratio (goal: at most 1.3 at 1000 processes, linear).
void BM_LimiterTick(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ChildProcesses children(count);
  base::ScopedTempDir dir;
  CHECK(dir.CreateUniqueTempDir());
  LimiterHarness harness(MakeLocalState(dir.GetPath().Append("Local State")));
  harness.AddRenderers(children.pids());
  BareSampler floor(children.pids());
  // The stand-in's metrics objects alone, for telling the stand-in's share
  // of the tick from the Limiter's own.
  std::vector<std::unique_ptr<base::ProcessMetrics>> metrics;
  for (pid_t pid : children.pids())
    metrics.push_back(base::ProcessMetrics::CreateProcessMetrics(pid));
  auto read_metrics = [&] {
    for (auto& m : metrics) {
      benchmark::DoNotOptimize(m->GetMemoryInfo());
      benchmark::DoNotOptimize(m->GetCumulativeCPUUsage());
    }
  };
  read_metrics();

  vorn::StartLimiter();
  harness.Tick();  // First samples open the files.
  benchmark::DoNotOptimize(floor.Sample());

  using Clock = std::chrono::steady_clock;
  Clock::duration floor_time{}, tick_time{}, metrics_time{};
  int64_t rounds = 0;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    benchmark::DoNotOptimize(floor.Sample());
    Clock::time_point middle = Clock::now();
    harness.Tick();
    Clock::time_point end = Clock::now();
    floor_time += middle - start;
    tick_time += end - middle;
    state.PauseTiming();
    const Clock::time_point metrics_start = Clock::now();
    read_metrics();
    metrics_time += Clock::now() - metrics_start;
    state.ResumeTiming();
    ++rounds;
  }
  auto us = [&](Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count() / static_cast<double>(rounds);
  };
  state.counters["floor_us"] = us(floor_time);
  state.counters["tick_us"] = us(tick_time);
  state.counters["ratio"] = us(tick_time) / us(floor_time);
  state.counters["tick_us_per_process"] = us(tick_time) / count;
  state.counters["floor_us_per_process"] = us(floor_time) / count;
  state.counters["metrics_only_ratio"] = us(metrics_time) / us(floor_time);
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
