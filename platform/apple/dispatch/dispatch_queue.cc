#include <dispatch/dispatch.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "base/check.h"

// A concurrent queue: blocks start in the order they were queued, on a small
// fixed set of worker threads that the queue starts on first use.
struct dispatch_queue_s {
  explicit dispatch_queue_s(int width) : width(width) {}

  void Async(dispatch_block_t block) {
    std::lock_guard<std::mutex> guard(lock);
    blocks.push_back(std::move(block));
    // A new worker only when the idle ones cannot take every queued block.
    // Global queues live until the process ends, so their threads do too.
    if (idle < static_cast<int>(blocks.size()) && workers_started < width) {
      ++workers_started;
      ++idle;
      std::thread([this] { WorkerMain(); }).detach();
    }
    cv.notify_one();
  }

  void WorkerMain() {
    std::unique_lock<std::mutex> guard(lock);
    while (true) {
      cv.wait(guard, [this] { return !blocks.empty(); });
      dispatch_block_t block = std::move(blocks.front());
      blocks.pop_front();
      --idle;
      guard.unlock();
      if (block)
        block();
      // Whatever the block captured goes before the next block starts.
      block = nullptr;
      guard.lock();
      ++idle;
    }
  }

  const int width;
  std::mutex lock;
  std::condition_variable cv;
  std::deque<dispatch_block_t> blocks;
  int workers_started = 0;
  // Started workers that are not running a block.
  int idle = 0;
};

namespace {

constexpr int kGlobalQueueWidth = 4;

dispatch_queue_s* GlobalQueueForClass(qos_class_t qos) {
  // Never destroyed: worker threads may still be waiting on them at exit.
  static dispatch_queue_s* const queues[] = {
      new dispatch_queue_s(kGlobalQueueWidth),  // user interactive
      new dispatch_queue_s(kGlobalQueueWidth),  // user initiated
      new dispatch_queue_s(kGlobalQueueWidth),  // default
      new dispatch_queue_s(kGlobalQueueWidth),  // utility
      new dispatch_queue_s(kGlobalQueueWidth),  // background
  };
  switch (qos) {
    case QOS_CLASS_USER_INTERACTIVE:
      return queues[0];
    case QOS_CLASS_USER_INITIATED:
      return queues[1];
    case QOS_CLASS_DEFAULT:
    case QOS_CLASS_UNSPECIFIED:
      return queues[2];
    case QOS_CLASS_UTILITY:
      return queues[3];
    case QOS_CLASS_BACKGROUND:
      return queues[4];
  }
  return nullptr;
}

}  // namespace

dispatch_queue_global_t dispatch_get_global_queue(intptr_t identifier, uintptr_t flags) {
  if (flags != 0)
    return nullptr;
  switch (identifier) {
    case DISPATCH_QUEUE_PRIORITY_HIGH:
      return GlobalQueueForClass(QOS_CLASS_USER_INITIATED);
    case DISPATCH_QUEUE_PRIORITY_DEFAULT:
      return GlobalQueueForClass(QOS_CLASS_DEFAULT);
    case DISPATCH_QUEUE_PRIORITY_LOW:
      return GlobalQueueForClass(QOS_CLASS_UTILITY);
    case DISPATCH_QUEUE_PRIORITY_BACKGROUND:
      return GlobalQueueForClass(QOS_CLASS_BACKGROUND);
    case QOS_CLASS_USER_INTERACTIVE:
    case QOS_CLASS_USER_INITIATED:
    case QOS_CLASS_DEFAULT:
    case QOS_CLASS_UTILITY:
    case QOS_CLASS_BACKGROUND:
      return GlobalQueueForClass(static_cast<qos_class_t>(identifier));
    default:
      return nullptr;
  }
}

void dispatch_async(dispatch_queue_t queue, dispatch_block_t block) {
  // libdispatch crashes on a null queue or block: the caller's bug.
  CHECK(queue) << "dispatch_async on a null queue";
  CHECK(block) << "dispatch_async with a null block";
  queue->Async(std::move(block));
}
