/*
 * Installs a factory that makes ProcessMetrics objects answer from a per-process table. Setters
 * and fakes share entries_: tests write values there, and each read looks them up afresh and bumps
 * a counter. Fakes hold only a weak pointer to the table's owner, so they may outlive it.
 */
#include "base/test/scoped_fake_process_metrics.h"

#include <utility>

#include "base/functional/bind.h"

namespace base::test {

// Holds no values of its own, so several fakes for one process see the same data and add to the
// same counters.
class ScopedFakeProcessMetrics::FakeProcessMetrics : public ProcessMetrics {
 public:
  FakeProcessMetrics(ProcessHandle pid, WeakPtr<ScopedFakeProcessMetrics> owner)
      : ProcessMetrics(pid), owner_(std::move(owner)) {
    owner_->entries_[pid].alive++;
  }
  ~FakeProcessMetrics() override {
    // Without the check, a fake destroyed after its owner would write to a freed table.
    if (owner_)
      owner_->entries_[process()].alive--;
  }

  expected<ProcessMemoryInfo, ProcessUsageError> GetMemoryInfo() const override {
    if (!owner_)
      return unexpected(ProcessUsageError::kProcessNotFound);
    // Indexing creates a missing entry, whose defaults answer kProcessNotFound.
    Entry& entry = owner_->entries_[process()];
    // Counted before the outcome is known, so failed reads count too.
    entry.memory_reads++;
    if (!entry.has_memory)
      return unexpected(entry.memory_error);
    ProcessMemoryInfo info;
    info.phys_footprint = entry.footprint;
    return info;
  }

  expected<TimeDelta, ProcessUsageError> GetCumulativeCPUUsage() override {
    if (!owner_)
      return unexpected(ProcessUsageError::kProcessNotFound);
    Entry& entry = owner_->entries_[process()];
    entry.cpu_reads++;
    if (!entry.has_cpu)
      return unexpected(entry.cpu_error);
    return entry.cpu;
  }

 private:
  WeakPtr<ScopedFakeProcessMetrics> owner_;
};

ScopedFakeProcessMetrics::ScopedFakeProcessMetrics() {
  // Unretained: the factory is cleared in the destructor.
  ProcessMetrics::SetFactoryForTesting(
      BindRepeating(&ScopedFakeProcessMetrics::Create, Unretained(this)));
}

// An empty factory replaces the one bound to this object, which would otherwise be called with a
// dangling pointer.
ScopedFakeProcessMetrics::~ScopedFakeProcessMetrics() {
  ProcessMetrics::SetFactoryForTesting(ProcessMetrics::FactoryForTesting());
}

// |created| only grows, while the fake's constructor and destructor move |alive| up and down.
std::unique_ptr<ProcessMetrics> ScopedFakeProcessMetrics::Create(ProcessHandle pid) {
  entries_[pid].created++;
  return std::make_unique<FakeProcessMetrics>(pid, weak_factory_.GetWeakPtr());
}

// Setting a value overrides an earlier error, and setting an error hides the value.
void ScopedFakeProcessMetrics::SetFootprint(ProcessId pid, uint64_t bytes) {
  Entry& entry = entries_[pid];
  entry.has_memory = true;
  entry.footprint = bytes;
}

void ScopedFakeProcessMetrics::SetMemoryError(ProcessId pid, ProcessUsageError error) {
  Entry& entry = entries_[pid];
  entry.has_memory = false;
  entry.memory_error = error;
}

void ScopedFakeProcessMetrics::SetCumulativeCPUUsage(ProcessId pid, TimeDelta usage) {
  Entry& entry = entries_[pid];
  entry.has_cpu = true;
  entry.cpu = usage;
}

// After 2 s, adding 1 s gives 3 s. If an error was set in between, the hidden 2 s is ignored and
// the result is 1 s.
void ScopedFakeProcessMetrics::AddCumulativeCPUUsage(ProcessId pid, TimeDelta used) {
  Entry& entry = entries_[pid];
  entry.cpu = entry.has_cpu ? entry.cpu + used : used;
  entry.has_cpu = true;
}

void ScopedFakeProcessMetrics::SetCPUUsageError(ProcessId pid, ProcessUsageError error) {
  Entry& entry = entries_[pid];
  entry.has_cpu = false;
  entry.cpu_error = error;
}

// The entry stays in the table so that its counters survive and can still be checked; a later
// setter brings the process back.
void ScopedFakeProcessMetrics::RemoveProcess(ProcessId pid) {
  Entry& entry = entries_[pid];
  entry.has_memory = false;
  entry.memory_error = ProcessUsageError::kProcessNotFound;
  entry.has_cpu = false;
  entry.cpu_error = ProcessUsageError::kProcessNotFound;
}

// Looks up without inserting, which keeps the counter getters const; they report 0 for an unknown
// process.
const ScopedFakeProcessMetrics::Entry* ScopedFakeProcessMetrics::Find(ProcessId pid) const {
  auto it = entries_.find(pid);
  return it == entries_.end() ? nullptr : &it->second;
}

int ScopedFakeProcessMetrics::metrics_created(ProcessId pid) const {
  const Entry* entry = Find(pid);
  return entry ? entry->created : 0;
}

int ScopedFakeProcessMetrics::metrics_alive(ProcessId pid) const {
  const Entry* entry = Find(pid);
  return entry ? entry->alive : 0;
}

int ScopedFakeProcessMetrics::memory_reads(ProcessId pid) const {
  const Entry* entry = Find(pid);
  return entry ? entry->memory_reads : 0;
}

int ScopedFakeProcessMetrics::cpu_reads(ProcessId pid) const {
  const Entry* entry = Find(pid);
  return entry ? entry->cpu_reads : 0;
}

}  // namespace base::test
