/*
 * Drives the current thread's task queue, checking for a quit request between tasks. The flags sit
 * in shared state that the quit closures also hold, so a closure may outlive its loop. A quit
 * requested before Run makes that Run return at once, and returning clears the request.
 */
#include "base/run_loop.h"

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/task/task_queue_impl.h"

namespace base {

RunLoop::RunLoop() : state_(std::make_shared<QuitState>()) {}
RunLoop::~RunLoop() = default;

void RunLoop::Run() {
  internal::TaskQueueImpl* queue = internal::TaskQueueImpl::GetCurrent();
  CHECK(queue) << "RunLoop::Run needs a task queue on this thread";
  while (!state_->quit) {
    if (queue->RunOneReadyTask())
      continue;
    // Looked at only when no task is ready, so work already due still runs first.
    if (state_->quit_when_idle)
      break;
    std::optional<TimeTicks> next = queue->NextRunTime();
    // With nothing scheduled there is no time to jump to, so even a mock clock waits.
    if (queue->is_mock() && next) {
      queue->SetMockNow(*next);
      continue;
    }
    queue->WaitForWork(next);
  }
  state_->quit = false;
  state_->quit_when_idle = false;
}

void RunLoop::RunUntilIdle() {
  internal::TaskQueueImpl* queue = internal::TaskQueueImpl::GetCurrent();
  CHECK(queue) << "RunLoop::RunUntilIdle needs a task queue on this thread";
  while (!state_->quit && queue->RunOneReadyTask()) {
  }
  state_->quit = false;
}

void RunLoop::Quit() {
  state_->quit = true;
  if (internal::TaskQueueImpl* queue = internal::TaskQueueImpl::GetCurrent())
    queue->Wake();
}

void RunLoop::QuitWhenIdle() {
  state_->quit_when_idle = true;
}

RepeatingClosure RunLoop::QuitClosure() {
  // The closure may run on another thread: it wakes the queue it was made on.
  internal::TaskQueueImpl* queue = internal::TaskQueueImpl::GetCurrent();
  // This reference keeps the queue alive for a late call.
  scoped_refptr<internal::TaskQueueImpl> keep(queue);
  return BindRepeating(
      [](std::shared_ptr<QuitState> state, scoped_refptr<internal::TaskQueueImpl> q) {
        state->quit = true;
        if (q)
          q->Wake();
      },
      state_, keep);
}

RepeatingClosure RunLoop::QuitWhenIdleClosure() {
  return BindRepeating([](std::shared_ptr<QuitState> state) { state->quit_when_idle = true; },
                       state_);
}

}  // namespace base
