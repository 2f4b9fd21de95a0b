#ifndef BASE_PROCESS_PROCESS_METRICS_H_
#define BASE_PROCESS_PROCESS_METRICS_H_

#include <cstdint>
#include <memory>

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
  // process's resident anonymous memory plus what of it was swapped out
  // ("RssAnon" + "VmSwap" of /proc/<pid>/status): the memory that exists only
  // because of this process, as macOS's task footprint counts it. Mapped
  // files and shared memory are left out; they are counted by no one process.
  uint64_t phys_footprint = 0;
};

// Reads the resource use of one process. A metrics object is made once for a
// process and asked again and again: it opens what it reads on first use and
// keeps it open, so each sample is a read, not an open.
//
// If the process an open file refers to is gone, the files are opened once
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

  const ProcessHandle process_;
  mutable ProcFile status_file_{"status"};
  ProcFile stat_file_{"stat"};
};

}  // namespace base

#endif  // BASE_PROCESS_PROCESS_METRICS_H_
