/*
 * Drives a test's main-thread tasks from one queue that also serves as the mock clock. The
 * constructor makes the queue current for the thread and, with mock time, routes Time::Now and
 * TimeTicks::Now to it through globals; the destructor undoes this in a fixed order. The run
 * methods alternate between draining the queue and flushing the thread pool, and fast-forwarding
 * moves the clock between such drains.
 */
#include "base/test/task_environment.h"

#include <atomic>

#include "base/check.h"
#include "base/task/task_queue_impl.h"
#include "base/task/thread_pool/thread_pool_instance.h"

namespace base {
namespace test {
namespace {

// The mock clocks read the queue of the environment that is alive.
internal::TaskQueueImpl* g_mock_queue = nullptr;
Time g_mock_time_origin;
TimeTicks g_mock_ticks_origin;

TimeTicks MockTicksNow() {
  return g_mock_queue->Now();
}

// Wall time keeps step with the ticks: when the ticks have moved 5 s past their origin, this reads
// 5 s past the wall-clock origin.
Time MockTimeNow() {
  return g_mock_time_origin + (g_mock_queue->Now() - g_mock_ticks_origin);
}

}  // namespace

TaskEnvironment::TaskEnvironment(TimeSource time_source)
    : mock_time_(time_source == TimeSource::MOCK_TIME),
      queue_(MakeRefCounted<internal::TaskQueueImpl>(
          mock_time_ ? internal::TaskQueueImpl::Clock::kMock
                     : internal::TaskQueueImpl::Clock::kReal)) {
  CHECK(!internal::TaskQueueImpl::GetCurrent()) << "one TaskEnvironment at a time";
  internal::TaskQueueImpl::SetCurrent(queue_.get());
  handle_ = std::make_unique<SingleThreadTaskRunner::CurrentDefaultHandle>(queue_);
  if (mock_time_) {
    g_mock_queue = queue_.get();
    g_mock_ticks_origin = queue_->Now();
    g_mock_time_origin = subtle::TimeNowIgnoringOverride();
    clock_overrides_ =
        std::make_unique<subtle::ScopedTimeClockOverrides>(&MockTimeNow, &MockTicksNow);
  }
  if (!ThreadPoolInstance::Get())
    ThreadPoolInstance::CreateAndStartWithDefaultParams("TaskEnvironment");
}

TaskEnvironment::~TaskEnvironment() {
  // Pool tasks may post back to this thread: stop the pool first.
  ThreadPoolInstance::Set(nullptr);
  queue_->ClearTasks();
  // The overrides go before the pointer they read, since a Now() call in between would dereference
  // null.
  clock_overrides_.reset();
  g_mock_queue = nullptr;
  handle_.reset();
  internal::TaskQueueImpl::SetCurrent(nullptr);
}

scoped_refptr<SingleThreadTaskRunner> TaskEnvironment::GetMainThreadTaskRunner() {
  return queue_;
}

void TaskEnvironment::FlushThreadPool() {
  if (ThreadPoolInstance* pool = ThreadPoolInstance::Get())
    pool->FlushForTesting();
}

void TaskEnvironment::RunUntilIdle() {
  // A flushed pool task may have posted back to this queue, so the loop ends only when a flush
  // leaves nothing ready.
  while (true) {
    while (queue_->RunOneReadyTask()) {
    }
    FlushThreadPool();
    if (queue_->ReadyCount() == 0)
      return;
  }
}

void TaskEnvironment::FastForwardBy(TimeDelta delta) {
  CHECK(mock_time_) << "FastForwardBy needs MOCK_TIME";
  // The target is fixed before any task runs. With 10 s to cover and a 4 s repeating timer just
  // started, the clock stops at 4 s and 8 s, finds 12 s too late and ends at 10 s.
  TimeTicks target = queue_->Now() + delta;
  RunUntilIdle();
  while (true) {
    std::optional<TimeTicks> next = queue_->NextRunTime();
    if (!next || *next > target)
      break;
    // A task may itself have advanced the clock, which must not be set back.
    if (*next > queue_->Now())
      queue_->SetMockNow(*next);
    RunUntilIdle();
  }
  if (target > queue_->Now())
    queue_->SetMockNow(target);
  RunUntilIdle();
}

void TaskEnvironment::FastForwardUntilNoTasksRemain() {
  CHECK(mock_time_) << "FastForwardUntilNoTasksRemain needs MOCK_TIME";
  RunUntilIdle();
  // Returns only once the queue is empty, so a repeating timer has to be stopped by some task.
  while (std::optional<TimeTicks> next = queue_->NextRunTime()) {
    if (*next > queue_->Now())
      queue_->SetMockNow(*next);
    RunUntilIdle();
  }
}

void TaskEnvironment::AdvanceClock(TimeDelta delta) {
  CHECK(mock_time_) << "AdvanceClock needs MOCK_TIME";
  queue_->SetMockNow(queue_->Now() + delta);
}

TimeTicks TaskEnvironment::NowTicks() const {
  return queue_->Now();
}

size_t TaskEnvironment::GetPendingMainThreadTaskCount() const {
  return queue_->PendingCount();
}

TimeDelta TaskEnvironment::NextMainThreadPendingTaskDelay() const {
  std::optional<TimeTicks> next = queue_->NextRunTime();
  if (!next)
    return TimeDelta::Max();
  return *next - queue_->Now();
}

}  // namespace test
}  // namespace base
