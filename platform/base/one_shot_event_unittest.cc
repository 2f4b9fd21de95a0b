/*
 * Checks that a task posted to the event waits for both the signal and a turn of the task loop,
 * whichever came first, the signal or the post.
 */
#include "base/one_shot_event.h"

#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/test/task_environment.h"

namespace base {
namespace {

TEST(OneShotEventTest, TasksRunAfterTheSignalInPostOrder) {
  test::TaskEnvironment task_environment;
  OneShotEvent event;
  std::vector<int> ran;
  event.Post(FROM_HERE, BindOnce([](std::vector<int>* r) { r->push_back(1); }, &ran));
  event.Post(FROM_HERE, BindOnce([](std::vector<int>* r) { r->push_back(2); }, &ran));
  // Draining the loop before the signal shows that the event itself holds the tasks back.
  task_environment.RunUntilIdle();
  EXPECT_TRUE(ran.empty());

  event.Signal();
  EXPECT_TRUE(event.is_signaled());
  // Signalling posts; nothing runs inside Signal().
  EXPECT_TRUE(ran.empty());
  task_environment.RunUntilIdle();
  EXPECT_EQ((std::vector<int>{1, 2}), ran);
}

TEST(OneShotEventTest, PostAfterTheSignalStillPosts) {
  test::TaskEnvironment task_environment;
  OneShotEvent event;
  event.Signal();
  bool ran = false;
  event.Post(FROM_HERE, BindOnce([](bool* r) { *r = true; }, &ran));
  // Still false: a late task goes through the runner too.
  EXPECT_FALSE(ran);
  task_environment.RunUntilIdle();
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace base
