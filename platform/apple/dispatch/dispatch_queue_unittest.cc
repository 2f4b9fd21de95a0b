#include <dispatch/dispatch.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

namespace {

TEST(DispatchQueueTest, GlobalQueuesByClassAndPriority) {
  dispatch_queue_t utility = dispatch_get_global_queue(QOS_CLASS_UTILITY, 0);
  ASSERT_NE(utility, nullptr);
  EXPECT_EQ(dispatch_get_global_queue(0x11, 0), utility);
  EXPECT_EQ(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_LOW, 0), utility);
  EXPECT_NE(dispatch_get_global_queue(QOS_CLASS_BACKGROUND, 0), utility);
  EXPECT_EQ(dispatch_get_global_queue(QOS_CLASS_DEFAULT, 0),
            dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0));
  // Reserved flags and unknown classes get no queue.
  EXPECT_EQ(dispatch_get_global_queue(QOS_CLASS_UTILITY, 1), nullptr);
  EXPECT_EQ(dispatch_get_global_queue(0x12, 0), nullptr);
}

// Two blocks that each wait for the other finish only on a queue that runs
// them at the same time, on threads other than the caller's.
TEST(DispatchQueueTest, GlobalQueueRunsBlocksConcurrentlyOffTheCaller) {
  dispatch_queue_t queue = dispatch_get_global_queue(QOS_CLASS_UTILITY, 0);
  std::mutex lock;
  std::condition_variable cv;
  int arrived = 0;
  int finished = 0;
  bool ran_on_caller = false;
  const std::thread::id caller = std::this_thread::get_id();
  for (int i = 0; i < 2; ++i) {
    dispatch_async(queue, [&] {
      std::unique_lock<std::mutex> guard(lock);
      ran_on_caller |= std::this_thread::get_id() == caller;
      ++arrived;
      cv.notify_all();
      cv.wait_for(guard, std::chrono::seconds(10), [&] { return arrived == 2; });
      if (arrived == 2)
        ++finished;
      cv.notify_all();
    });
  }
  std::unique_lock<std::mutex> guard(lock);
  cv.wait_for(guard, std::chrono::seconds(20), [&] { return finished == 2; });
  EXPECT_EQ(finished, 2);
  EXPECT_FALSE(ran_on_caller);
}

}  // namespace
