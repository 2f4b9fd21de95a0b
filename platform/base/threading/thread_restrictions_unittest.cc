/*
 * Tests the per-thread blocking permission through ScopedBlockingCall, first with nested guards on
 * the test's own thread, then with thread-pool tasks posted with and without MayBlock(). Refusals
 * are fatal CHECKs, so they are expected as deaths matched against the start of the message.
 */
#include "base/threading/thread_restrictions.h"

#include <gtest/gtest.h>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/thread_pool.h"
#include "base/test/task_environment.h"
#include "base/threading/scoped_blocking_call.h"

namespace base {
namespace {

constexpr char kDisallowed[] = "a blocking call on a thread that disallows blocking";

void BlockingCall() {
  ScopedBlockingCall scoped_blocking_call(FROM_HERE, BlockingType::MAY_BLOCK);
}

TEST(ThreadRestrictionsTest, AThreadMayBlockUntilItDisallowsIt) {
  BlockingCall();
  {
    ScopedDisallowBlocking disallow;
    // The death statement runs in a child process, so this process carries on with its flag
    // unchanged.
    EXPECT_DEATH(BlockingCall(), kDisallowed);
    // File work is a blocking call.
    EXPECT_DEATH(PathExists(FilePath("/")), kDisallowed);
    {
      ScopedAllowBlockingForTesting allow;
      EXPECT_TRUE(PathExists(FilePath("/")));
    }
    // The inner guard restored the saved false, not the default true.
    EXPECT_DEATH(BlockingCall(), kDisallowed);
  }
  BlockingCall();
}

TEST(ThreadRestrictionsTest, ThreadPoolTasksMayBlockOnlyWithMayBlock) {
  test::TaskEnvironment task_environment;
  bool ran = false;
  ThreadPool::PostTask(FROM_HERE, {MayBlock()},
                       BindOnce(
                           [](bool* ran) {
                             BlockingCall();
                             *ran = true;
                           },
                           &ran));
  task_environment.RunUntilIdle();
  EXPECT_TRUE(ran);

  // Posting inside the death statement keeps the fatal task out of the parent process.
  EXPECT_DEATH(
      {
        ThreadPool::PostTask(FROM_HERE, BindOnce(&BlockingCall));
        task_environment.RunUntilIdle();
      },
      kDisallowed);
}

}  // namespace
}  // namespace base
