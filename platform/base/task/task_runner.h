#ifndef BASE_TASK_TASK_RUNNER_H_
#define BASE_TASK_TASK_RUNNER_H_

#include "base/functional/callback.h"
#include "base/location.h"
#include "base/memory/ref_counted.h"
#include "base/time/time.h"

namespace base {

class TaskRunner : public RefCountedThreadSafe<TaskRunner> {
 public:
  // Returns false when the task could not be queued (the runner is shutting
  // down); the task is then destroyed without running.
  bool PostTask(const Location& from_here, OnceClosure task) {
    return PostDelayedTask(from_here, std::move(task), TimeDelta());
  }
  virtual bool PostDelayedTask(const Location& from_here,
                               OnceClosure task,
                               TimeDelta delay) = 0;
  virtual bool RunsTasksInCurrentSequence() const = 0;

 protected:
  friend class RefCountedThreadSafe<TaskRunner>;
  TaskRunner() = default;
  virtual ~TaskRunner() = default;
};

}  // namespace base

#endif  // BASE_TASK_TASK_RUNNER_H_
