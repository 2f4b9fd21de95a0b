#ifndef BASE_TASK_SINGLE_THREAD_TASK_RUNNER_H_
#define BASE_TASK_SINGLE_THREAD_TASK_RUNNER_H_

#include "base/task/sequenced_task_runner.h"

namespace base {

class SingleThreadTaskRunner : public SequencedTaskRunner {
 public:
  // The runner of the thread the caller runs on. CHECKs when there is none.
  static const scoped_refptr<SingleThreadTaskRunner>& GetCurrentDefault();
  static bool HasCurrentDefault();

  bool BelongsToCurrentThread() const { return RunsTasksInCurrentSequence(); }

  // Makes |task_runner| the current default of this thread while alive.
  class CurrentDefaultHandle {
   public:
    explicit CurrentDefaultHandle(scoped_refptr<SingleThreadTaskRunner> task_runner);
    CurrentDefaultHandle(const CurrentDefaultHandle&) = delete;
    CurrentDefaultHandle& operator=(const CurrentDefaultHandle&) = delete;
    ~CurrentDefaultHandle();

   private:
    scoped_refptr<SingleThreadTaskRunner> previous_;
    scoped_refptr<SequencedTaskRunner> previous_sequenced_;
  };

 protected:
  ~SingleThreadTaskRunner() override = default;
};

}  // namespace base

#endif  // BASE_TASK_SINGLE_THREAD_TASK_RUNNER_H_
