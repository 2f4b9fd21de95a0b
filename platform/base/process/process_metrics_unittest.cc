#include "base/process/process_metrics.h"

#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/scoped_temp_dir.h"
#include "base/process/launch.h"
#include "base/process/port_provider_mac.h"
#include "base/process/process.h"
#include "base/test/scoped_fake_process_metrics.h"

namespace base {
namespace {

// Real processes need real time to run; these bound how long a test waits
// for the kernel to show what it expects.
constexpr auto kPatience = std::chrono::seconds(20);
constexpr auto kPollInterval = std::chrono::milliseconds(20);

int CountOpenFiles() {
  int count = 0;
  DIR* dir = opendir("/proc/self/fd");
  if (!dir)
    return -1;
  while (dirent* entry = readdir(dir)) {
    if (entry->d_name[0] != '.')
      ++count;
  }
  closedir(dir);
  return count;
}

// A child that kills itself with processor work, started through a link whose
// name holds spaces and parentheses, as a process's command name may.
class BusyChild {
 public:
  BusyChild() {
    CHECK(temp_dir_.CreateUniqueTempDir());
    std::string link = temp_dir_.GetPath().Append("odd) 1 2 (name").value();
    CHECK(symlink("/bin/sh", link.c_str()) == 0);
    process_ =
        LaunchProcess(std::vector<std::string>{link, "-c", "while :; do :; done"}, LaunchOptions());
  }
  ~BusyChild() {
    if (process_.IsValid())
      process_.Terminate(0, /*wait=*/true);
  }
  const Process& process() const { return process_; }

 private:
  ScopedTempDir temp_dir_;
  Process process_;
};

// The figures as /proc/<pid>/status and /proc/<pid>/stat state them, read
// afresh each time: the slow way that statm and the CPU-time clock replace.
std::optional<uint64_t> StatusFootprint(ProcessId pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  std::optional<uint64_t> anonymous;
  uint64_t swapped = 0;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    std::string key;
    uint64_t kilobytes = 0;
    fields >> key >> kilobytes;
    if (key == "RssAnon:")
      anonymous = kilobytes * 1024;
    if (key == "VmSwap:")
      swapped = kilobytes * 1024;
  }
  if (!anonymous)
    return std::nullopt;
  return *anonymous + swapped;
}

std::optional<TimeDelta> StatProcessorTime(ProcessId pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const size_t close_paren = stat.rfind(')');
  if (close_paren == std::string::npos)
    return std::nullopt;
  std::istringstream fields(stat.substr(close_paren + 1));
  std::string field;
  uint64_t utime = 0, stime = 0;
  for (int i = 0; i <= 12 && fields >> field; ++i) {
    if (i == 11)
      utime = std::stoull(field);
    if (i == 12)
      stime = std::stoull(field);
  }
  const int64_t ticks_per_second = sysconf(_SC_CLK_TCK);
  return Microseconds(static_cast<int64_t>(utime + stime) * 1'000'000 / ticks_per_second);
}

// Real children, busy and idle, read both ways: the footprint is the same
// number whichever file gives it (statm, or status as while swap is in use),
// and the processor time agrees with stat's tick counts, which the kernel
// truncates to whole ticks separately for user and system time.
TEST(ProcessMetricsTest, StatmAndCpuClockGiveWhatStatusAndStatGive) {
  BusyChild busy;
  ASSERT_TRUE(busy.process().IsValid());
  Process idle = LaunchProcess(std::vector<std::string>{"/bin/sleep", "1000"}, LaunchOptions());
  ASSERT_TRUE(idle.IsValid());
  const int64_t tick_us = 1'000'000 / sysconf(_SC_CLK_TCK);
  // Let the busy child run up some processor time first.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  for (ProcessId pid : {busy.process().Pid(), idle.Pid()}) {
    SCOPED_TRACE(pid);
    for (bool swap_in_use : {false, true}) {
      SCOPED_TRACE(swap_in_use ? "swap in use" : "no swap in use");
      ProcessMetrics::SetSwapInUseForTesting(swap_in_use);
      std::unique_ptr<ProcessMetrics> metrics = ProcessMetrics::CreateProcessMetrics(pid);
      // Sample twice, so the second reads through the kept files.
      for (int round = 0; round < 2; ++round) {
        // A footprint can move between two reads; it must equal the status
        // figure read just before or just after.
        const std::optional<uint64_t> before = StatusFootprint(pid);
        auto memory = metrics->GetMemoryInfo();
        const std::optional<uint64_t> after = StatusFootprint(pid);
        ASSERT_TRUE(before && after && memory.has_value());
        EXPECT_TRUE(memory->phys_footprint == *before || memory->phys_footprint == *after)
            << memory->phys_footprint << " vs " << *before << "/" << *after;

        const std::optional<TimeDelta> stat_before = StatProcessorTime(pid);
        auto cpu = metrics->GetCumulativeCPUUsage();
        const std::optional<TimeDelta> stat_after = StatProcessorTime(pid);
        ASSERT_TRUE(stat_before && stat_after && cpu.has_value());
        EXPECT_GE(cpu.value(), *stat_before);
        EXPECT_LT(cpu.value(), *stat_after + Microseconds(2 * tick_us));
      }
    }
  }
  ProcessMetrics::SetSwapInUseForTesting(std::nullopt);
  idle.Terminate(0, /*wait=*/true);
}

TEST(ProcessMetricsTest, BusyChildUsesGrowingProcessorTimeAndHasAFootprint) {
  BusyChild child;
  ASSERT_TRUE(child.process().IsValid());
  std::unique_ptr<ProcessMetrics> metrics =
      ProcessMetrics::CreateProcessMetrics(child.process().Pid(), nullptr);

  auto first = metrics->GetCumulativeCPUUsage();
  ASSERT_TRUE(first.has_value());
  EXPECT_GE(first.value(), TimeDelta());

  auto deadline = std::chrono::steady_clock::now() + kPatience;
  TimeDelta latest = first.value();
  while (latest <= first.value() + Milliseconds(50) &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(kPollInterval);
    auto sample = metrics->GetCumulativeCPUUsage();
    ASSERT_TRUE(sample.has_value());
    EXPECT_GE(sample.value(), latest) << "cumulative time never goes back";
    latest = sample.value();
  }
  EXPECT_GT(latest, first.value() + Milliseconds(50));

  auto memory = metrics->GetMemoryInfo();
  ASSERT_TRUE(memory.has_value());
  EXPECT_GT(memory->phys_footprint, 0u);
  EXPECT_EQ(memory->phys_footprint % 1024, 0u) << "the kernel counts in kilobytes";
}

TEST(ProcessMetricsTest, ExitedChildGivesErrorsBeforeAndAfterReaping) {
  Process child = LaunchProcess(std::vector<std::string>{"/bin/sleep", "1000"}, LaunchOptions());
  ASSERT_TRUE(child.IsValid());
  std::unique_ptr<ProcessMetrics> metrics = ProcessMetrics::CreateProcessMetrics(child.Pid());
  // Sample while alive, so the files are open when the child dies.
  ASSERT_TRUE(metrics->GetMemoryInfo().has_value());
  ASSERT_TRUE(metrics->GetCumulativeCPUUsage().has_value());

  // Killed but not reaped: the entry stays in /proc as a zombie.
  ASSERT_TRUE(child.Terminate(0, /*wait=*/false));
  auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (metrics->GetCumulativeCPUUsage().has_value() &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(kPollInterval);
  }
  auto zombie_cpu = metrics->GetCumulativeCPUUsage();
  ASSERT_FALSE(zombie_cpu.has_value());
  EXPECT_EQ(zombie_cpu.error(), ProcessUsageError::kProcessNotFound);
  auto zombie_memory = metrics->GetMemoryInfo();
  ASSERT_FALSE(zombie_memory.has_value());
  EXPECT_EQ(zombie_memory.error(), ProcessUsageError::kProcessNotFound);

  // Reaped: the open files now refer to nothing, and no process has the id.
  int exit_code = 0;
  ASSERT_TRUE(child.WaitForExitWithTimeout(Seconds(20), &exit_code));
  auto cpu = metrics->GetCumulativeCPUUsage();
  ASSERT_FALSE(cpu.has_value());
  EXPECT_EQ(cpu.error(), ProcessUsageError::kProcessNotFound);
  auto memory = metrics->GetMemoryInfo();
  ASSERT_FALSE(memory.has_value());
  EXPECT_EQ(memory.error(), ProcessUsageError::kProcessNotFound);
}

TEST(ProcessMetricsTest, KeepsItsFilesOpenBetweenSamples) {
  std::unique_ptr<ProcessMetrics> metrics = ProcessMetrics::CreateCurrentProcessMetrics();
  const int before = CountOpenFiles();
  ASSERT_GT(before, 0);
  ASSERT_TRUE(metrics->GetMemoryInfo().has_value());
  ASSERT_TRUE(metrics->GetCumulativeCPUUsage().has_value());
  const int after_first = CountOpenFiles();
  EXPECT_EQ(after_first, before + 2);
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(metrics->GetMemoryInfo().has_value());
    ASSERT_TRUE(metrics->GetCumulativeCPUUsage().has_value());
  }
  EXPECT_EQ(CountOpenFiles(), after_first);
  metrics.reset();
  EXPECT_EQ(CountOpenFiles(), before);
}

TEST(ProcessMetricsTest, CurrentProcessIsReadable) {
  std::unique_ptr<ProcessMetrics> metrics = ProcessMetrics::CreateCurrentProcessMetrics();
  EXPECT_EQ(metrics->process(), GetCurrentProcId());
  auto memory = metrics->GetMemoryInfo();
  ASSERT_TRUE(memory.has_value());
  EXPECT_GT(memory->phys_footprint, 0u);
  // Spend some processor time of our own; the reading must not go back.
  auto first = metrics->GetCumulativeCPUUsage();
  ASSERT_TRUE(first.has_value());
  volatile uint64_t sink = 0;
  for (uint64_t i = 0; i < 20'000'000; ++i)
    sink = sink + i;
  auto second = metrics->GetCumulativeCPUUsage();
  ASSERT_TRUE(second.has_value());
  EXPECT_GE(second.value(), first.value());
}

TEST(ProcessMetricsTest, MissingProcessesAreNotFound) {
  for (ProcessHandle pid : {ProcessHandle{0}, ProcessHandle{-1}, ProcessHandle{0x7ffffff0}}) {
    SCOPED_TRACE(pid);
    std::unique_ptr<ProcessMetrics> metrics = ProcessMetrics::CreateProcessMetrics(pid);
    auto memory = metrics->GetMemoryInfo();
    ASSERT_FALSE(memory.has_value());
    EXPECT_EQ(memory.error(), ProcessUsageError::kProcessNotFound);
    auto cpu = metrics->GetCumulativeCPUUsage();
    ASSERT_FALSE(cpu.has_value());
    EXPECT_EQ(cpu.error(), ProcessUsageError::kProcessNotFound);
  }
}

TEST(ProcessMetricsTest, FakeAnswersPerProcessUntilItGoes) {
  const ProcessId self = GetCurrentProcId();
  std::unique_ptr<ProcessMetrics> outliving;
  {
    test::ScopedFakeProcessMetrics fake;
    fake.SetFootprint(1001, 300u << 20);
    fake.SetCumulativeCPUUsage(1001, Seconds(2));
    fake.SetMemoryError(1002, ProcessUsageError::kSystemError);
    fake.SetCPUUsageError(1002, ProcessUsageError::kSystemError);

    PortProvider provider;
    std::unique_ptr<ProcessMetrics> first = ProcessMetrics::CreateProcessMetrics(1001, &provider);
    std::unique_ptr<ProcessMetrics> second = ProcessMetrics::CreateProcessMetrics(1002);
    std::unique_ptr<ProcessMetrics> unknown = ProcessMetrics::CreateProcessMetrics(self);

    EXPECT_EQ(first->GetMemoryInfo()->phys_footprint, 300u << 20);
    EXPECT_EQ(first->GetCumulativeCPUUsage().value(), Seconds(2));
    fake.AddCumulativeCPUUsage(1001, Milliseconds(250));
    EXPECT_EQ(first->GetCumulativeCPUUsage().value(), Milliseconds(2250));

    EXPECT_EQ(second->GetMemoryInfo().error(), ProcessUsageError::kSystemError);
    EXPECT_EQ(second->GetCumulativeCPUUsage().error(), ProcessUsageError::kSystemError);
    // Even the test's own process is unknown to the fake until described.
    EXPECT_EQ(unknown->GetMemoryInfo().error(), ProcessUsageError::kProcessNotFound);

    fake.RemoveProcess(1001);
    EXPECT_EQ(first->GetCumulativeCPUUsage().error(), ProcessUsageError::kProcessNotFound);

    EXPECT_EQ(fake.metrics_created(1001), 1);
    EXPECT_EQ(fake.metrics_alive(1001), 1);
    EXPECT_EQ(fake.memory_reads(1001), 1);
    EXPECT_EQ(fake.cpu_reads(1001), 3);
    first.reset();
    EXPECT_EQ(fake.metrics_alive(1001), 0);
    outliving = std::move(second);
  }
  EXPECT_EQ(outliving->GetMemoryInfo().error(), ProcessUsageError::kProcessNotFound);
  // With the fake gone, metrics read /proc again.
  EXPECT_TRUE(ProcessMetrics::CreateProcessMetrics(self)->GetMemoryInfo().has_value());
}

TEST(LaunchProcessTest, MissingProgramStartsNothing) {
  Process process =
      LaunchProcess(std::vector<std::string>{"/nonexistent/program"}, LaunchOptions());
  EXPECT_FALSE(process.IsValid());
  EXPECT_FALSE(LaunchProcess(std::vector<std::string>{}, LaunchOptions()).IsValid());
}

TEST(LaunchProcessTest, ChildRunsItsCommandLine) {
  CommandLine command_line(FilePath("/bin/sh"));
  command_line.AppendArg("-c");
  command_line.AppendArg("exit 7");
  Process process = LaunchProcess(command_line, LaunchOptions());
  ASSERT_TRUE(process.IsValid());
  int exit_code = -1;
  ASSERT_TRUE(process.WaitForExitWithTimeout(Seconds(20), &exit_code));
  EXPECT_EQ(exit_code, 7);
}

}  // namespace
}  // namespace base
