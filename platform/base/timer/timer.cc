/*
 * Runs a callback after a delay, once or repeatedly, by posting delayed tasks bound to a weak
 * pointer. A posted task is never taken back from the runner: stopping or restarting invalidates
 * the pointer, and the old task then does nothing when its time comes. Due tasks reach the timer
 * through RunUserTask(), which each timer class implements.
 */
#include "base/timer/timer.h"

#include "base/check.h"

namespace base {
namespace internal {

TimerBase::~TimerBase() = default;

void TimerBase::Stop() {
  is_running_ = false;
  weak_factory_.InvalidateWeakPtrs();
  OnStop();
}

void TimerBase::Reset() {
  // A one-shot timer loses its task when it stops or fires and cannot be reset after that; a
  // repeating timer keeps its task through Stop().
  CHECK(has_task_) << "Reset of a timer that has no task";
  StartInternal(posted_from_, delay_);
}

void TimerBase::SetTaskRunner(scoped_refptr<SequencedTaskRunner> task_runner) {
  task_runner_ = std::move(task_runner);
}

void TimerBase::StartInternal(const Location& posted_from, TimeDelta delay) {
  posted_from_ = posted_from;
  delay_ = delay;
  is_running_ = true;
  // Abandons the earlier post without calling Stop(), whose OnStop() would clear the one-shot task
  // just stored.
  weak_factory_.InvalidateWeakPtrs();
  ScheduleNewTask(delay);
}

void TimerBase::ScheduleNewTask(TimeDelta delay) {
  scoped_refptr<SequencedTaskRunner> runner =
      task_runner_ ? task_runner_ : SequencedTaskRunner::GetCurrentDefault();
  runner->PostDelayedTask(
      posted_from_, BindOnce(&TimerBase::OnScheduledTaskInvoked, weak_factory_.GetWeakPtr()),
      delay);
}

void TimerBase::OnScheduledTaskInvoked() {
  if (!is_running_)
    return;
  RunUserTask();
}

}  // namespace internal

OneShotTimer::~OneShotTimer() {
  // Stopped here because a virtual call from the base destructor would no longer reach this
  // class's OnStop().
  Stop();
}

void OneShotTimer::Start(const Location& posted_from, TimeDelta delay, OnceClosure user_task) {
  user_task_ = std::move(user_task);
  set_has_task(true);
  StartInternal(posted_from, delay);
}

void OneShotTimer::FireNow() {
  CHECK(IsRunning()) << "FireNow of a timer that is not running";
  RunUserTask();
}

void OneShotTimer::RunUserTask() {
  // The task may destroy or restart the timer: take it out first.
  OnceClosure task = std::move(user_task_);
  // Stopping before the run also cancels the delayed post, so FireNow() does not lead to a second
  // run, and a restart made by the task is kept.
  Stop();
  std::move(task).Run();
}

void OneShotTimer::OnStop() {
  user_task_.Reset();
  set_has_task(false);
}

RepeatingTimer::~RepeatingTimer() {
  Stop();
}

void RepeatingTimer::Start(const Location& posted_from,
                           TimeDelta delay,
                           RepeatingClosure user_task) {
  user_task_ = std::move(user_task);
  set_has_task(true);
  StartInternal(posted_from, delay);
}

void RepeatingTimer::RunUserTask() {
  // Schedule the next run before this one, so that the period does not drift
  // by the task's own duration; the task may stop the timer.
  ScheduleNewTask(GetCurrentDelay());
  // Runs a copy, since the task may restart or destroy the timer and so replace or free user_task_
  // while it is running.
  RepeatingClosure task = user_task_;
  task.Run();
}

}  // namespace base
