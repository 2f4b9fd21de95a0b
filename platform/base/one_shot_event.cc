/*
 * Holds tasks back until a single signal, then hands each to the runner it was posted with. Before
 * the signal Post() queues into pending_; Signal() sets signaled_ and drains that queue, after
 * which Post() bypasses it. No lock guards either member, so calls on one event must not overlap
 * across threads.
 */
#include "base/one_shot_event.h"

#include <utility>

#include "base/check.h"

namespace base {

OneShotEvent::PendingTask::PendingTask(const Location& from_here,
                                       OnceClosure task,
                                       scoped_refptr<SingleThreadTaskRunner> runner)
    : from_here(from_here), task(std::move(task)), runner(std::move(runner)) {}
OneShotEvent::PendingTask::PendingTask(PendingTask&&) = default;
OneShotEvent::PendingTask& OneShotEvent::PendingTask::operator=(PendingTask&&) = default;
OneShotEvent::PendingTask::~PendingTask() = default;

OneShotEvent::OneShotEvent() = default;
OneShotEvent::~OneShotEvent() = default;

void OneShotEvent::Post(const Location& from_here, OnceClosure task) const {
  // The runner is picked now, so a queued task returns to the thread that posted it, not the one
  // that signals.
  Post(from_here, std::move(task), SingleThreadTaskRunner::GetCurrentDefault());
}

void OneShotEvent::Post(const Location& from_here,
                        OnceClosure task,
                        scoped_refptr<SingleThreadTaskRunner> runner) const {
  if (signaled_) {
    runner->PostTask(from_here, std::move(task));
    return;
  }
  // Post() is const, so queuing here relies on pending_ being mutable.
  pending_.emplace_back(from_here, std::move(task), std::move(runner));
}

void OneShotEvent::Signal() {
  CHECK(!signaled_) << "a one-shot event is signalled once";
  signaled_ = true;
  // Taken out first: a posted task may post again, which now goes straight
  // to its runner.
  std::vector<PendingTask> pending = std::move(pending_);
  pending_.clear();
  for (PendingTask& p : pending)
    p.runner->PostTask(p.from_here, std::move(p.task));
}

}  // namespace base
