#ifndef BASE_TEST_SCOPED_FAKE_PROCESS_METRICS_H_
#define BASE_TEST_SCOPED_FAKE_PROCESS_METRICS_H_

#include <cstdint>
#include <map>

#include "base/memory/weak_ptr.h"
#include "base/process/process_handle.h"
#include "base/process/process_metrics.h"
#include "base/time/time.h"

namespace base::test {

// While alive, every base::ProcessMetrics::CreateProcessMetrics returns a
// metrics object that answers from the values set here instead of /proc.
// Values are read at each call, so a test changes them between samples. A
// process id with nothing set answers kProcessNotFound to both reads.
//
//   base::test::ScopedFakeProcessMetrics fake_metrics;
//   fake_metrics.SetFootprint(1001, 300 << 20);
//   fake_metrics.SetCumulativeCPUUsage(1001, base::Seconds(2));
//   fake_metrics.SetCPUUsageError(1002, base::ProcessUsageError::kSystemError);
//
// Metrics objects that outlive this answer kProcessNotFound.
class ScopedFakeProcessMetrics {
 public:
  ScopedFakeProcessMetrics();
  ScopedFakeProcessMetrics(const ScopedFakeProcessMetrics&) = delete;
  ScopedFakeProcessMetrics& operator=(const ScopedFakeProcessMetrics&) = delete;
  ~ScopedFakeProcessMetrics();

  void SetFootprint(ProcessId pid, uint64_t bytes);
  void SetMemoryError(ProcessId pid, ProcessUsageError error);
  void SetCumulativeCPUUsage(ProcessId pid, TimeDelta usage);
  // Adds |used| to the process's cumulative time (from zero if none is set).
  void AddCumulativeCPUUsage(ProcessId pid, TimeDelta used);
  void SetCPUUsageError(ProcessId pid, ProcessUsageError error);
  // Forgets the process: both reads answer kProcessNotFound.
  void RemoveProcess(ProcessId pid);

  // How often CreateProcessMetrics was called for |pid|, how many of those
  // objects are alive, and how often each read was made.
  int metrics_created(ProcessId pid) const;
  int metrics_alive(ProcessId pid) const;
  int memory_reads(ProcessId pid) const;
  int cpu_reads(ProcessId pid) const;

 private:
  class FakeProcessMetrics;

  struct Entry {
    bool has_memory = false;
    uint64_t footprint = 0;
    ProcessUsageError memory_error = ProcessUsageError::kProcessNotFound;
    bool has_cpu = false;
    TimeDelta cpu;
    ProcessUsageError cpu_error = ProcessUsageError::kProcessNotFound;
    int created = 0;
    int alive = 0;
    int memory_reads = 0;
    int cpu_reads = 0;
  };

  std::unique_ptr<ProcessMetrics> Create(ProcessHandle pid);
  const Entry* Find(ProcessId pid) const;

  std::map<ProcessId, Entry> entries_;
  WeakPtrFactory<ScopedFakeProcessMetrics> weak_factory_{this};
};

}  // namespace base::test

#endif  // BASE_TEST_SCOPED_FAKE_PROCESS_METRICS_H_
