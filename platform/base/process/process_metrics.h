#ifndef BASE_PROCESS_PROCESS_METRICS_H_
#define BASE_PROCESS_PROCESS_METRICS_H_

#include <time.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "base/functional/callback.h"
#include "base/process/process_handle.h"
#include "base/time/time.h"
#include "base/types/expected.h"

namespace base {

class PortProvider;

enum class ProcessUsageError {
  // The system refused or failed the read.
  kSystemError,
  // The process is gone (never existed, exited, or was reaped).
  kProcessNotFound,
};

struct ProcessMemoryInfo {
  // Physical memory charged to the process, in bytes. On Linux this is the
  // process's resident anonymous memory plus what of it was swapped out: the
  // memory that exists only because of this process, as macOS's task
  // footprint counts it. Mapped files and shared memory are left out; they
  // are counted by no one process.
  uint64_t phys_footprint = 0;
};

// Reads the resource use of one process. A metrics object is made once for a
// process and asked again and again: it opens what it reads on first use and
// keeps it open, so each sample is one read, not an open.
//
// Memory comes from /proc/<pid>/statm (resident minus shared pages is the
// resident anonymous memory); only while the machine has swap in use does it
// come from /proc/<pid>/status instead, the one file that also holds the
// swapped-out part. Processor time comes from the process's CPU-time clock,
// with a pidfd telling whether the process has exited.
//
// If the process a kept file or pidfd refers to is gone, they are opened once
// more by id, so an id that now names a new process reads that process (its
// cumulative processor time then starts again from its own start).
class ProcessMetrics {
 public:
  // Makes the metrics object for a process id. Tests replace what this
  // returns with SetFactoryForTesting.
  using FactoryForTesting = RepeatingCallback<std::unique_ptr<ProcessMetrics>(ProcessHandle)>;

  ProcessMetrics(const ProcessMetrics&) = delete;
  ProcessMetrics& operator=(const ProcessMetrics&) = delete;
  virtual ~ProcessMetrics();

  static std::unique_ptr<ProcessMetrics> CreateProcessMetrics(ProcessHandle process);
  // The macOS form: the provider hands out the task port of a child. Linux
  // needs none; the provider is accepted and not used.
  static std::unique_ptr<ProcessMetrics> CreateProcessMetrics(ProcessHandle process,
                                                              PortProvider* port_provider);
  static std::unique_ptr<ProcessMetrics> CreateCurrentProcessMetrics();

  // While |factory| is set, CreateProcessMetrics returns what it makes; a
  // null callback restores the /proc reader. Used through
  // base::test::ScopedFakeProcessMetrics.
  static void SetFactoryForTesting(FactoryForTesting factory);

  ProcessHandle process() const { return process_; }

  virtual expected<ProcessMemoryInfo, ProcessUsageError> GetMemoryInfo() const;

  // The processor time (user + system, all threads) the process has used since
  // it started.
  [[nodiscard]] virtual expected<TimeDelta, ProcessUsageError> GetCumulativeCPUUsage();

  // While set, the machine's swap is taken to be in use (true) or not
  // (false) instead of asking the kernel; std::nullopt asks again.
  static void SetSwapInUseForTesting(std::optional<bool> in_use);

 protected:
  explicit ProcessMetrics(ProcessHandle process);

 private:
  // One /proc file of the process, opened on first read and kept open.
  class ProcFile {
   public:
    explicit ProcFile(const char* name) : name_(name) {}
    ProcFile(const ProcFile&) = delete;
    ProcFile& operator=(const ProcFile&) = delete;
    ~ProcFile();

    // Reads the whole file into |buffer| (NUL-terminated); returns the length.
    expected<size_t, ProcessUsageError> Read(ProcessHandle process, char* buffer, size_t size);

   private:
    expected<int, ProcessUsageError> Open(ProcessHandle process);
    void Close();

    const char* const name_;
    int fd_ = -1;
  };

  // The process's CPU-time clock and a pidfd of the process it belongs to.
  class CpuClock {
   public:
    CpuClock() = default;
    CpuClock(const CpuClock&) = delete;
    CpuClock& operator=(const CpuClock&) = delete;
    ~CpuClock();

    expected<TimeDelta, ProcessUsageError> Read(ProcessHandle process);

   private:
    // Opens a pidfd of whatever process now has the id; false when none.
    expected<bool, ProcessUsageError> Open(ProcessHandle process);
    void Close();
    // True once the pidfd's process has exited (zombie or reaped).
    bool HasExited();

    int pidfd_ = -1;
    clockid_t clock_ = 0;
    // Whether the process-wide exit watcher holds |pidfd_|, and what it
    // found; without it, each read asks the pidfd itself.
    bool watched_ = false;
    std::atomic<bool> exited_{false};
  };

  expected<ProcessMemoryInfo, ProcessUsageError> ReadStatm() const;
  expected<ProcessMemoryInfo, ProcessUsageError> ReadStatus() const;

  const ProcessHandle process_;
  mutable ProcFile statm_file_{"statm"};
  mutable ProcFile status_file_{"status"};
  CpuClock cpu_clock_;
};

}  // namespace base

#endif  // BASE_PROCESS_PROCESS_METRICS_H_
