#ifndef BASE_TIMER_TIMER_H_
#define BASE_TIMER_TIMER_H_

#include "base/functional/bind.h"
#include "base/functional/callback.h"
#include "base/location.h"
#include "base/memory/weak_ptr.h"
#include "base/task/sequenced_task_runner.h"
#include "base/time/time.h"

namespace base {
namespace internal {

// Common part of the timers: posts one delayed task to the sequence it was
// started on; stopping or restarting abandons the task already posted.
class TimerBase {
 public:
  TimerBase(const TimerBase&) = delete;
  TimerBase& operator=(const TimerBase&) = delete;
  virtual ~TimerBase();

  bool IsRunning() const { return is_running_; }
  TimeDelta GetCurrentDelay() const { return delay_; }
  void Stop();
  // Starts again with the same delay and task.
  void Reset();
  void SetTaskRunner(scoped_refptr<SequencedTaskRunner> task_runner);

 protected:
  TimerBase() = default;
  void StartInternal(const Location& posted_from, TimeDelta delay);
  void ScheduleNewTask(TimeDelta delay);
  virtual void RunUserTask() = 0;
  virtual void OnStop() {}
  bool HasUserTask() const { return has_task_; }
  void set_has_task(bool has) { has_task_ = has; }

 private:
  void OnScheduledTaskInvoked();

  Location posted_from_;
  TimeDelta delay_;
  bool is_running_ = false;
  bool has_task_ = false;
  scoped_refptr<SequencedTaskRunner> task_runner_;
  WeakPtrFactory<TimerBase> weak_factory_{this};
};

}  // namespace internal

class OneShotTimer : public internal::TimerBase {
 public:
  OneShotTimer() = default;
  ~OneShotTimer() override;

  void Start(const Location& posted_from, TimeDelta delay, OnceClosure user_task);
  template <typename Receiver>
  void Start(const Location& posted_from,
             TimeDelta delay,
             Receiver* receiver,
             void (Receiver::*method)()) {
    Start(posted_from, delay, BindOnce(method, Unretained(receiver)));
  }
  // Runs the task now, as if the delay had passed.
  void FireNow();

 private:
  void RunUserTask() override;
  void OnStop() override;
  OnceClosure user_task_;
};

class RepeatingTimer : public internal::TimerBase {
 public:
  RepeatingTimer() = default;
  ~RepeatingTimer() override;

  void Start(const Location& posted_from, TimeDelta delay, RepeatingClosure user_task);
  template <typename Receiver>
  void Start(const Location& posted_from,
             TimeDelta delay,
             Receiver* receiver,
             void (Receiver::*method)()) {
    Start(posted_from, delay, BindRepeating(method, Unretained(receiver)));
  }

 private:
  void RunUserTask() override;
  RepeatingClosure user_task_;
};

}  // namespace base

#endif  // BASE_TIMER_TIMER_H_
