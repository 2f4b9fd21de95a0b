#ifndef BASE_TASK_TASK_QUEUE_IMPL_H_
#define BASE_TASK_TASK_QUEUE_IMPL_H_

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "base/task/single_thread_task_runner.h"

namespace base {
namespace internal {

// The task queue of one thread: posted tasks run in order of their run time,
// then of posting. Any thread may post; only the owning thread runs tasks.
// Its clock is either the real monotonic clock or a mock clock that moves only
// when told to (for tests).
class TaskQueueImpl : public SingleThreadTaskRunner {
 public:
  enum class Clock { kReal, kMock };

  explicit TaskQueueImpl(Clock clock);

  bool PostDelayedTask(const Location& from_here, OnceClosure task, TimeDelta delay) override;
  bool RunsTasksInCurrentSequence() const override;

  // Owning thread only.
  bool RunOneReadyTask();
  std::optional<TimeTicks> NextRunTime();
  // Waits until a task is posted, Wake() is called, or (real clock) |until|.
  void WaitForWork(std::optional<TimeTicks> until);
  void Wake();
  size_t PendingCount();
  size_t ReadyCount();
  void ClearTasks();
  void BindToCurrentThread() { owner_ = std::this_thread::get_id(); }

  TimeTicks Now() const;
  bool is_mock() const { return clock_ == Clock::kMock; }
  void SetMockNow(TimeTicks now);

  // The queue of the calling thread, if it has one.
  static TaskQueueImpl* GetCurrent();
  static void SetCurrent(TaskQueueImpl* queue);

 private:
  ~TaskQueueImpl() override;

  struct PendingTask {
    TimeTicks run_time;
    uint64_t sequence_num;
    Location posted_from;
    OnceClosure task;
    bool operator>(const PendingTask& other) const {
      if (run_time != other.run_time)
        return run_time > other.run_time;
      return sequence_num > other.sequence_num;
    }
  };

  const Clock clock_;
  std::thread::id owner_;
  mutable std::mutex lock_;
  std::condition_variable cv_;
  // A min-heap on (run time, posting order).
  std::vector<PendingTask> queue_;
  uint64_t next_sequence_num_ = 0;
  int64_t mock_now_us_ = 0;
  bool wake_ = false;
};

}  // namespace internal
}  // namespace base

#endif  // BASE_TASK_TASK_QUEUE_IMPL_H_
