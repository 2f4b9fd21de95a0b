#ifndef BASE_TASK_THREAD_POOL_THREAD_POOL_INSTANCE_H_
#define BASE_TASK_THREAD_POOL_THREAD_POOL_INSTANCE_H_

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/functional/callback.h"
#include "base/location.h"
#include "base/task/task_traits.h"
#include "base/time/time.h"

namespace base {

// The process's pool of worker threads. Shutdown skips tasks that have not
// started (unless they block shutdown) and waits for running ones that are not
// CONTINUE_ON_SHUTDOWN.
class ThreadPoolInstance {
 public:
  struct InitParams {
    size_t max_num_foreground_threads = 4;
  };

  static void Create(const std::string& name);
  static void CreateAndStartWithDefaultParams(const std::string& name);
  static ThreadPoolInstance* Get();
  // Destroys the instance: joins its threads. For tests and the end of main.
  static void Set(std::unique_ptr<ThreadPoolInstance> instance);

  explicit ThreadPoolInstance(const std::string& name);
  ThreadPoolInstance(const ThreadPoolInstance&) = delete;
  ThreadPoolInstance& operator=(const ThreadPoolInstance&) = delete;
  ~ThreadPoolInstance();

  void Start(const InitParams& params);
  void Shutdown();
  // Waits until no task is queued or running.
  void FlushForTesting();
  void JoinForTesting();
  bool IsIdleForTesting();

  bool PostTaskWithTraits(const Location& from_here,
                          const TaskTraits& traits,
                          OnceClosure task,
                          TimeDelta delay);

 private:
  struct Task {
    Location posted_from;
    TaskTraits traits;
    OnceClosure task;
    uint64_t sequence_num;
  };

  void WorkerMain();
  bool PopTask(Task* task);  // with lock_ held

  const std::string name_;
  std::mutex lock_;
  std::condition_variable work_cv_;
  std::condition_variable idle_cv_;
  // Queued tasks by priority, highest first.
  std::map<int, std::deque<Task>, std::greater<int>> queues_;
  std::vector<std::thread> workers_;
  std::vector<std::thread> delay_threads_;
  uint64_t next_sequence_num_ = 0;
  size_t running_ = 0;
  size_t running_blocking_shutdown_ = 0;
  size_t delayed_pending_ = 0;
  bool started_ = false;
  bool shutdown_started_ = false;
  bool joining_ = false;
};

}  // namespace base

#endif  // BASE_TASK_THREAD_POOL_THREAD_POOL_INSTANCE_H_
