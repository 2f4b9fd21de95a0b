#ifndef BASE_TASK_THREAD_POOL_H_
#define BASE_TASK_THREAD_POOL_H_

#include "base/functional/callback.h"
#include "base/location.h"
#include "base/task/task_traits.h"
#include "base/time/time.h"

namespace base {

// Posts to the process's thread pool (base::ThreadPoolInstance), whose worker
// threads run tasks by priority. Returns false when the task is dropped
// (no pool, or shutdown has begun).
class ThreadPool {
 public:
  static bool PostTask(const Location& from_here, OnceClosure task);
  static bool PostTask(const Location& from_here, const TaskTraits& traits, OnceClosure task);
  static bool PostDelayedTask(const Location& from_here,
                              const TaskTraits& traits,
                              OnceClosure task,
                              TimeDelta delay);
};

}  // namespace base

#endif  // BASE_TASK_THREAD_POOL_H_
