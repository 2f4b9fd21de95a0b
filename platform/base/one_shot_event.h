#ifndef BASE_ONE_SHOT_EVENT_H_
#define BASE_ONE_SHOT_EVENT_H_

#include <vector>

#include "base/functional/callback.h"
#include "base/location.h"
#include "base/memory/scoped_refptr.h"
#include "base/task/single_thread_task_runner.h"

namespace base {

// An event that happens once. Tasks posted before it happens are posted to
// their task runner when it does; tasks posted afterwards are posted at once.
// Either way a task never runs inside Post() or Signal().
class OneShotEvent {
 public:
  OneShotEvent();
  OneShotEvent(const OneShotEvent&) = delete;
  OneShotEvent& operator=(const OneShotEvent&) = delete;
  ~OneShotEvent();

  bool is_signaled() const { return signaled_; }

  // Posts |task| to the current thread's default task runner.
  void Post(const Location& from_here, OnceClosure task) const;
  void Post(const Location& from_here,
            OnceClosure task,
            scoped_refptr<SingleThreadTaskRunner> runner) const;

  void Signal();

 private:
  struct PendingTask {
    PendingTask(const Location& from_here,
                OnceClosure task,
                scoped_refptr<SingleThreadTaskRunner> runner);
    PendingTask(PendingTask&&);
    PendingTask& operator=(PendingTask&&);
    ~PendingTask();

    Location from_here;
    OnceClosure task;
    scoped_refptr<SingleThreadTaskRunner> runner;
  };

  bool signaled_ = false;
  mutable std::vector<PendingTask> pending_;
};

}  // namespace base

#endif  // BASE_ONE_SHOT_EVENT_H_
