#ifndef BASE_TASK_SINGLE_THREAD_TASK_EXECUTOR_H_
#define BASE_TASK_SINGLE_THREAD_TASK_EXECUTOR_H_

#include <memory>

#include "base/task/single_thread_task_runner.h"

namespace base {
namespace internal {
class TaskQueueImpl;
}

// Gives the calling thread a task queue on the real clock and makes it the
// thread's default task runner; RunLoop then runs it.
class SingleThreadTaskExecutor {
 public:
  SingleThreadTaskExecutor();
  SingleThreadTaskExecutor(const SingleThreadTaskExecutor&) = delete;
  SingleThreadTaskExecutor& operator=(const SingleThreadTaskExecutor&) = delete;
  ~SingleThreadTaskExecutor();

  scoped_refptr<SingleThreadTaskRunner> task_runner() const;

 private:
  scoped_refptr<internal::TaskQueueImpl> queue_;
  std::unique_ptr<SingleThreadTaskRunner::CurrentDefaultHandle> handle_;
};

}  // namespace base

#endif  // BASE_TASK_SINGLE_THREAD_TASK_EXECUTOR_H_
