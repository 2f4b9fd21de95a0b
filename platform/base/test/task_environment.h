#ifndef BASE_TEST_TASK_ENVIRONMENT_H_
#define BASE_TEST_TASK_ENVIRONMENT_H_

#include <memory>

#include "base/task/single_thread_task_runner.h"
#include "base/time/time.h"

namespace base {
namespace internal {
class TaskQueueImpl;
}
namespace subtle {
class ScopedTimeClockOverrides;
}

namespace test {

// Gives a test a main thread task queue and a thread pool. With MOCK_TIME the
// clocks (TimeTicks::Now, Time::Now) move only when the test fast-forwards, so
// long timers run instantly and in a fixed order.
class TaskEnvironment {
 public:
  enum class TimeSource { DEFAULT, SYSTEM_TIME, MOCK_TIME };
  enum class ThreadPoolExecutionMode { ASYNC, QUEUED };

  explicit TaskEnvironment(TimeSource time_source = TimeSource::DEFAULT);
  TaskEnvironment(const TaskEnvironment&) = delete;
  TaskEnvironment& operator=(const TaskEnvironment&) = delete;
  virtual ~TaskEnvironment();

  scoped_refptr<SingleThreadTaskRunner> GetMainThreadTaskRunner();

  // Runs main-thread tasks that are ready and thread-pool tasks until neither
  // has work left.
  void RunUntilIdle();
  // Mock time only: moves the clock forward by |delta|, running every task
  // that comes due on the way, in order.
  void FastForwardBy(TimeDelta delta);
  void FastForwardUntilNoTasksRemain();
  // Moves the clock without running anything.
  void AdvanceClock(TimeDelta delta);

  TimeTicks NowTicks() const;
  size_t GetPendingMainThreadTaskCount() const;
  TimeDelta NextMainThreadPendingTaskDelay() const;

 private:
  void FlushThreadPool();

  const bool mock_time_;
  scoped_refptr<internal::TaskQueueImpl> queue_;
  std::unique_ptr<SingleThreadTaskRunner::CurrentDefaultHandle> handle_;
  std::unique_ptr<subtle::ScopedTimeClockOverrides> clock_overrides_;
};

// A single-threaded environment for tests that post no work to other threads.
class SingleThreadTaskEnvironment : public TaskEnvironment {
 public:
  using TaskEnvironment::TaskEnvironment;
};

}  // namespace test
}  // namespace base

#endif  // BASE_TEST_TASK_ENVIRONMENT_H_
