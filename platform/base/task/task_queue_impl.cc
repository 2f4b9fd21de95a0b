/*
 * Holds tasks in a heap ordered by run time and hands them out one by one when they fall due on a
 * real or a mock clock. Tasks are posted under |lock_|, and a loop on the owning thread is
 * expected to alternate between running ready tasks and waiting for work. Thread-local pointers
 * record the thread's current queue and its default task runners, which CurrentDefaultHandle
 * installs and later restores.
 */
#include "base/task/task_queue_impl.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include "base/check.h"

namespace base {
namespace internal {
namespace {

thread_local TaskQueueImpl* g_current_queue = nullptr;
// These own a heap-allocated reference that each CurrentDefaultHandle replaces, so a reference
// returned by GetCurrentDefault() dangles once a handle is created or destroyed on the thread.
// Copy it to keep it longer.
thread_local scoped_refptr<SingleThreadTaskRunner>* g_current_single = nullptr;
thread_local scoped_refptr<SequencedTaskRunner>* g_current_sequenced = nullptr;

// Mock ticks start well away from zero so that no reading is the null value.
constexpr int64_t kMockTicksStart = INT64_C(1000000000);

}  // namespace

// The constructing thread becomes the owner for good, so RunsTasksInCurrentSequence() is true on
// that thread only.
TaskQueueImpl::TaskQueueImpl(Clock clock)
    : clock_(clock), owner_(std::this_thread::get_id()), mock_now_us_(kMockTicksStart) {}

TaskQueueImpl::~TaskQueueImpl() = default;

// A null task is refused with false. A zero or negative delay means now: with the mock clock at
// 1000000000, a delay of 5000 microseconds gives run time 1000005000, and a delay of -1 gives
// 1000000000.
bool TaskQueueImpl::PostDelayedTask(const Location& from_here,
                                    OnceClosure task,
                                    TimeDelta delay) {
  if (!task)
    return false;
  {
    std::lock_guard<std::mutex> guard(lock_);
    // The clock is read inline because Now() takes |lock_| on a mock clock, and std::mutex must
    // not be locked twice by one thread.
    TimeTicks now = clock_ == Clock::kMock ? TimeTicks::FromInternalValue(mock_now_us_)
                                           : subtle::TimeTicksNowIgnoringOverride();
    TimeTicks run_time = delay.is_positive() ? now + delay : now;
    queue_.push_back(PendingTask{run_time, next_sequence_num_++, from_here, std::move(task)});
    // std::greater keeps the smallest element at the front, which is why the other methods look
    // only at front() to find the next task.
    std::push_heap(queue_.begin(), queue_.end(), std::greater<PendingTask>());
  }
  cv_.notify_all();
  return true;
}

bool TaskQueueImpl::RunsTasksInCurrentSequence() const {
  return std::this_thread::get_id() == owner_;
}

TimeTicks TaskQueueImpl::Now() const {
  if (clock_ == Clock::kMock) {
    std::lock_guard<std::mutex> guard(lock_);
    return TimeTicks::FromInternalValue(mock_now_us_);
  }
  return subtle::TimeTicksNowIgnoringOverride();
}

// Moving the time runs nothing by itself; it only makes tasks ready for RunOneReadyTask(). Setting
// the same time again is allowed.
void TaskQueueImpl::SetMockNow(TimeTicks now) {
  CHECK(clock_ == Clock::kMock);
  std::lock_guard<std::mutex> guard(lock_);
  CHECK_GE(now.ToInternalValue(), mock_now_us_) << "mock time never goes back";
  mock_now_us_ = now.ToInternalValue();
}

bool TaskQueueImpl::RunOneReadyTask() {
  OnceClosure task;
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (queue_.empty())
      return false;
    TimeTicks now = clock_ == Clock::kMock ? TimeTicks::FromInternalValue(mock_now_us_)
                                           : subtle::TimeTicksNowIgnoringOverride();
    if (queue_.front().run_time > now)
      return false;
    std::pop_heap(queue_.begin(), queue_.end(), std::greater<PendingTask>());
    task = std::move(queue_.back().task);
    queue_.pop_back();
  }
  // Run without the lock, so that the task can post to this queue or query it.
  std::move(task).Run();
  return true;
}

// The result can lie in the past when a task is overdue, and is empty when nothing is queued.
std::optional<TimeTicks> TaskQueueImpl::NextRunTime() {
  std::lock_guard<std::mutex> guard(lock_);
  if (queue_.empty())
    return std::nullopt;
  return queue_.front().run_time;
}

// Returns when a task is ready, after Wake(), or at |until| on the real clock. A mock clock
// ignores |until|. Without a timeout the mere passing of time does not end the wait, so a caller
// with a delayed task queued needs to pass its run time.
void TaskQueueImpl::WaitForWork(std::optional<TimeTicks> until) {
  std::unique_lock<std::mutex> guard(lock_);
  auto has_work = [&] {
    if (wake_)
      return true;
    if (queue_.empty())
      return false;
    if (clock_ == Clock::kMock)
      return queue_.front().run_time.ToInternalValue() <= mock_now_us_;
    return queue_.front().run_time <= subtle::TimeTicksNowIgnoringOverride();
  };
  if (!has_work()) {
    if (until && clock_ == Clock::kReal) {
      TimeDelta wait = *until - subtle::TimeTicksNowIgnoringOverride();
      if (wait.is_positive()) {
        cv_.wait_for(guard, std::chrono::microseconds(wait.InMicroseconds()), has_work);
      }
    } else {
      cv_.wait(guard, has_work);
    }
  }
  // Each wait uses up the wake request. A Wake() that comes before the wait is not lost, because
  // |wake_| stays set and has_work() sees it at once.
  wake_ = false;
}

void TaskQueueImpl::Wake() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    wake_ = true;
  }
  cv_.notify_all();
}

size_t TaskQueueImpl::PendingCount() {
  std::lock_guard<std::mutex> guard(lock_);
  return queue_.size();
}

size_t TaskQueueImpl::ReadyCount() {
  std::lock_guard<std::mutex> guard(lock_);
  TimeTicks now = clock_ == Clock::kMock ? TimeTicks::FromInternalValue(mock_now_us_)
                                         : subtle::TimeTicksNowIgnoringOverride();
  size_t ready = 0;
  for (const PendingTask& t : queue_)
    ready += t.run_time <= now ? 1 : 0;
  return ready;
}

void TaskQueueImpl::ClearTasks() {
  // Destroy the tasks outside the lock: their bound state may post again.
  std::vector<OnceClosure> doomed;
  {
    std::lock_guard<std::mutex> guard(lock_);
    // A task posted by one of the destructors lands in the emptied queue and is still there when
    // this returns.
    for (PendingTask& t : queue_)
      doomed.push_back(std::move(t.task));
    queue_.clear();
  }
  doomed.clear();
}

TaskQueueImpl* TaskQueueImpl::GetCurrent() {
  return g_current_queue;
}

void TaskQueueImpl::SetCurrent(TaskQueueImpl* queue) {
  g_current_queue = queue;
}

}  // namespace internal

const scoped_refptr<SingleThreadTaskRunner>& SingleThreadTaskRunner::GetCurrentDefault() {
  CHECK(internal::g_current_single) << "no task runner on this thread";
  return *internal::g_current_single;
}

bool SingleThreadTaskRunner::HasCurrentDefault() {
  return internal::g_current_single != nullptr;
}

const scoped_refptr<SequencedTaskRunner>& SequencedTaskRunner::GetCurrentDefault() {
  CHECK(internal::g_current_sequenced) << "no task runner on this sequence";
  return *internal::g_current_sequenced;
}

bool SequencedTaskRunner::HasCurrentDefault() {
  return internal::g_current_sequenced != nullptr;
}

// Saves the current runners and puts |task_runner| in both slots. Nested handles must go away in
// reverse order on the same thread, since each one restores what it found.
SingleThreadTaskRunner::CurrentDefaultHandle::CurrentDefaultHandle(
    scoped_refptr<SingleThreadTaskRunner> task_runner) {
  if (internal::g_current_single)
    previous_ = *internal::g_current_single;
  if (internal::g_current_sequenced)
    previous_sequenced_ = *internal::g_current_sequenced;
  // The saved copies hold their own references, so deleting the old holders does not release the
  // previous runner.
  delete internal::g_current_single;
  delete internal::g_current_sequenced;
  internal::g_current_single = new scoped_refptr<SingleThreadTaskRunner>(task_runner);
  internal::g_current_sequenced = new scoped_refptr<SequencedTaskRunner>(task_runner);
}

SingleThreadTaskRunner::CurrentDefaultHandle::~CurrentDefaultHandle() {
  delete internal::g_current_single;
  delete internal::g_current_sequenced;
  // With nothing saved the slot goes back to null, so HasCurrentDefault() is false again.
  internal::g_current_single =
      previous_ ? new scoped_refptr<SingleThreadTaskRunner>(previous_) : nullptr;
  internal::g_current_sequenced =
      previous_sequenced_ ? new scoped_refptr<SequencedTaskRunner>(previous_sequenced_)
                          : nullptr;
}

}  // namespace base
