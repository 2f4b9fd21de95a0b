/*
 * Ties a real-clock task queue to the constructing thread, as its current queue and default task
 * runner, and undoes both on destruction.
 */
#include "base/task/single_thread_task_executor.h"

#include "base/check.h"
#include "base/task/task_queue_impl.h"

namespace base {

SingleThreadTaskExecutor::SingleThreadTaskExecutor()
    : queue_(MakeRefCounted<internal::TaskQueueImpl>(internal::TaskQueueImpl::Clock::kReal)) {
  CHECK(!internal::TaskQueueImpl::GetCurrent()) << "this thread has a task queue already";
  internal::TaskQueueImpl::SetCurrent(queue_.get());
  handle_ = std::make_unique<SingleThreadTaskRunner::CurrentDefaultHandle>(queue_);
}

SingleThreadTaskExecutor::~SingleThreadTaskExecutor() {
  // Goes first, so that destructors of pending tasks still find the thread's queue and default
  // runner.
  queue_->ClearTasks();
  handle_.reset();
  internal::TaskQueueImpl::SetCurrent(nullptr);
}

scoped_refptr<SingleThreadTaskRunner> SingleThreadTaskExecutor::task_runner() const {
  return queue_;
}

}  // namespace base
