/*
 * Keeps one permission flag per thread, which scoped guards swap and AssertBlockingAllowed()
 * checks. Each guard saves the value it replaced and writes it back when destroyed, so guards nest
 * as long as they end in reverse order, on the thread that created them.
 */
#include "base/threading/thread_restrictions.h"

#include "base/check.h"

namespace base {
namespace {

// Being thread_local, a guard on one thread leaves the others unchanged.
thread_local bool g_blocking_allowed = true;

bool Exchange(bool allowed) {
  const bool was = g_blocking_allowed;
  g_blocking_allowed = allowed;
  return was;
}

}  // namespace

ScopedDisallowBlocking::ScopedDisallowBlocking() : was_allowed_(Exchange(false)) {}
ScopedDisallowBlocking::~ScopedDisallowBlocking() {
  g_blocking_allowed = was_allowed_;
}

ScopedAllowBlockingForTesting::ScopedAllowBlockingForTesting() : was_allowed_(Exchange(true)) {}
ScopedAllowBlockingForTesting::~ScopedAllowBlockingForTesting() {
  g_blocking_allowed = was_allowed_;
}

namespace internal {

void AssertBlockingAllowed() {
  CHECK(g_blocking_allowed)
      << "a blocking call on a thread that disallows blocking (the UI thread, or a "
         "thread-pool task posted without base::MayBlock())";
}

ScopedBlockingAllowedForTask::ScopedBlockingAllowedForTask(bool may_block)
    : was_allowed_(Exchange(may_block)) {}
ScopedBlockingAllowedForTask::~ScopedBlockingAllowedForTask() {
  g_blocking_allowed = was_allowed_;
}

}  // namespace internal
}  // namespace base
