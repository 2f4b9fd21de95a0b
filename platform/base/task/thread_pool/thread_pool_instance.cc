/*
 * Runs posted closures on worker threads owned by one process-wide instance. The static ThreadPool
 * functions funnel into PostTaskWithTraits, which files each task under its priority, and workers
 * take from the highest non-empty queue. One mutex guards the queues, counters and flags; work_cv_
 * signals new work or a stop, while idle_cv_ signals progress to callers blocked in Shutdown or
 * FlushForTesting. Tasks posted before Start stay queued until workers exist, and posts are
 * refused once Shutdown or JoinForTesting has set its flag.
 */
#include "base/task/thread_pool/thread_pool_instance.h"

#include <chrono>

#include "base/check.h"
#include "base/task/thread_pool.h"
#include "base/threading/thread_restrictions.h"

namespace base {
namespace {

// The holder is allocated once and never freed, so no static destructor joins workers while the
// process exits.
std::unique_ptr<ThreadPoolInstance>& Instance() {
  static std::unique_ptr<ThreadPoolInstance>* instance = new std::unique_ptr<ThreadPoolInstance>();
  return *instance;
}

}  // namespace

void ThreadPoolInstance::Create(const std::string& name) {
  Instance() = std::make_unique<ThreadPoolInstance>(name);
}

void ThreadPoolInstance::CreateAndStartWithDefaultParams(const std::string& name) {
  Create(name);
  Get()->Start(InitParams());
}

ThreadPoolInstance* ThreadPoolInstance::Get() {
  return Instance().get();
}

// The new instance is installed before the old one is joined, so tasks finishing in the old pool
// already get the new one from Get().
void ThreadPoolInstance::Set(std::unique_ptr<ThreadPoolInstance> instance) {
  std::unique_ptr<ThreadPoolInstance> old = std::move(Instance());
  Instance() = std::move(instance);
  if (old)
    old->JoinForTesting();
}

ThreadPoolInstance::ThreadPoolInstance(const std::string& name) : name_(name) {}

ThreadPoolInstance::~ThreadPoolInstance() {
  JoinForTesting();
}

void ThreadPoolInstance::Start(const InitParams& params) {
  std::lock_guard<std::mutex> guard(lock_);
  CHECK(!started_);
  started_ = true;
  // A request for zero threads still starts one worker.
  size_t n = params.max_num_foreground_threads ? params.max_num_foreground_threads : 1;
  for (size_t i = 0; i < n; ++i)
    workers_.emplace_back(&ThreadPoolInstance::WorkerMain, this);
}

bool ThreadPoolInstance::PostTaskWithTraits(const Location& from_here,
                                            const TaskTraits& traits,
                                            OnceClosure task,
                                            TimeDelta delay) {
  if (!task)
    return false;
  std::unique_lock<std::mutex> guard(lock_);
  if (shutdown_started_ || joining_)
    return false;
  if (delay.is_positive()) {
    // Rare here: a small timer thread per delayed task keeps this simple.
    ++delayed_pending_;
    // The delay thread queues the task only once the delay has passed, so it ranks behind tasks of
    // equal priority posted meanwhile. If the pool stops first, the task is dropped although the
    // post returned true.
    delay_threads_.emplace_back([this, from_here, traits, delay, t = std::move(task)]() mutable {
      std::unique_lock<std::mutex> lock(lock_);
      work_cv_.wait_for(lock, std::chrono::microseconds(delay.InMicroseconds()),
                        [this] { return shutdown_started_ || joining_; });
      // The count drops in the same lock hold that queues the task, so FlushForTesting cannot see
      // the pool as empty in between.
      --delayed_pending_;
      if (!shutdown_started_ && !joining_) {
        queues_[static_cast<int>(traits.priority())].push_back(
            Task{from_here, traits, std::move(t), next_sequence_num_++});
        work_cv_.notify_one();
      }
      idle_cv_.notify_all();
    });
    return true;
  }
  queues_[static_cast<int>(traits.priority())].push_back(
      Task{from_here, traits, std::move(task), next_sequence_num_++});
  guard.unlock();
  work_cv_.notify_one();
  return true;
}

// The map sorts keys in descending order: with tasks at 2 and 0, the one at 2 goes first. Within a
// priority the oldest goes first.
bool ThreadPoolInstance::PopTask(Task* task) {
  for (auto& [priority, queue] : queues_) {
    if (!queue.empty()) {
      *task = std::move(queue.front());
      queue.pop_front();
      return true;
    }
  }
  return false;
}

void ThreadPoolInstance::WorkerMain() {
  std::unique_lock<std::mutex> guard(lock_);
  while (true) {
    Task task;
    // The predicate has a side effect: PopTask fills |task|. Testing joining_ first keeps a
    // joining pool from starting more work.
    work_cv_.wait(guard, [&] { return joining_ || PopTask(&task); });
    if (!task.task) {
      if (joining_)
        return;
      continue;
    }
    // A running SKIP_ON_SHUTDOWN task counts here too; only its unstarted form is skipped.
    bool blocks_shutdown =
        task.traits.shutdown_behavior() != TaskShutdownBehavior::CONTINUE_ON_SHUTDOWN;
    // Counted before the lock is released after the pop, so a task is at every moment either
    // queued or running to those who wait for idle.
    ++running_;
    if (blocks_shutdown)
      ++running_blocking_shutdown_;
    // Running unlocked lets the task post to this pool and other workers proceed.
    guard.unlock();
    {
      internal::ScopedBlockingAllowedForTask blocking(task.traits.may_block());
      std::move(task.task).Run();
    }
    guard.lock();
    --running_;
    if (blocks_shutdown)
      --running_blocking_shutdown_;
    idle_cv_.notify_all();
  }
}

void ThreadPoolInstance::Shutdown() {
  std::vector<OnceClosure> doomed;
  std::unique_lock<std::mutex> guard(lock_);
  if (shutdown_started_)
    return;
  shutdown_started_ = true;
  // Tasks that have not started are dropped, except those that must block
  // shutdown, which still run.
  for (auto& [priority, queue] : queues_) {
    std::deque<Task> keep;
    for (Task& t : queue) {
      if (t.traits.shutdown_behavior() == TaskShutdownBehavior::BLOCK_SHUTDOWN)
        keep.push_back(std::move(t));
      else
        doomed.push_back(std::move(t.task));
    }
    queue.swap(keep);
  }
  work_cv_.notify_all();
  idle_cv_.wait(guard, [&] {
    bool queued = false;
    for (auto& [priority, queue] : queues_)
      queued |= !queue.empty();
    return !queued && running_blocking_shutdown_ == 0;
  });
  // Destroying a closure can run destructors of what it holds, which may post here; under lock_
  // that would deadlock.
  guard.unlock();
  doomed.clear();
}

void ThreadPoolInstance::FlushForTesting() {
  std::unique_lock<std::mutex> guard(lock_);
  idle_cv_.wait(guard, [&] {
    bool queued = false;
    for (auto& [priority, queue] : queues_)
      queued |= !queue.empty();
    return !queued && running_ == 0 && delayed_pending_ == 0;
  });
}

// Unlike FlushForTesting, this ignores delayed tasks whose delay is still running.
bool ThreadPoolInstance::IsIdleForTesting() {
  std::lock_guard<std::mutex> guard(lock_);
  for (auto& [priority, queue] : queues_) {
    if (!queue.empty())
      return false;
  }
  return running_ == 0;
}

void ThreadPoolInstance::JoinForTesting() {
  std::vector<OnceClosure> doomed;
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Makes a repeated join return at once, as when the destructor follows an explicit join.
    if (joining_ && workers_.empty())
      return;
    joining_ = true;
    for (auto& [priority, queue] : queues_) {
      for (Task& t : queue)
        doomed.push_back(std::move(t.task));
      queue.clear();
    }
  }
  // Delay threads wait on work_cv_ as well, so they stop early instead of sitting out their
  // delays.
  work_cv_.notify_all();
  for (std::thread& t : workers_)
    t.join();
  workers_.clear();
  for (std::thread& t : delay_threads_)
    t.join();
  delay_threads_.clear();
  doomed.clear();
}

bool ThreadPool::PostTask(const Location& from_here, OnceClosure task) {
  return PostTask(from_here, TaskTraits(), std::move(task));
}

bool ThreadPool::PostTask(const Location& from_here, const TaskTraits& traits, OnceClosure task) {
  // A zero delay is not positive, so the task is queued directly without a delay thread.
  return PostDelayedTask(from_here, traits, std::move(task), TimeDelta());
}

bool ThreadPool::PostDelayedTask(const Location& from_here,
                                 const TaskTraits& traits,
                                 OnceClosure task,
                                 TimeDelta delay) {
  ThreadPoolInstance* instance = ThreadPoolInstance::Get();
  CHECK(instance) << "no thread pool in this process";
  return instance->PostTaskWithTraits(from_here, traits, std::move(task), delay);
}

}  // namespace base
