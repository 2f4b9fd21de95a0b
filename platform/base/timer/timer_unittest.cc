/*
 * Exercises timers, task posting and thread pool shutdown, mostly against a clock that moves only
 * when a test advances it. Callbacks record what happened through raw pointers to locals of the
 * test, so those locals have to outlive the tasks. The mock-time tests post work, step the clock
 * by exact amounts and compare what ran and when. The shutdown test runs real threads instead and
 * coordinates them through atomics.
 */
#include "base/timer/timer.h"

#include <atomic>
#include <vector>

#include <gtest/gtest.h>

#include "base/run_loop.h"
#include "base/task/single_thread_task_runner.h"
#include "base/task/thread_pool.h"
#include "base/task/thread_pool/thread_pool_instance.h"
#include "base/test/task_environment.h"

namespace base {
namespace {

// gtest builds a new fixture object for each test, so no pending task or clock offset carries over
// from one to the next.
class MockTimeTest : public testing::Test {
 protected:
  test::TaskEnvironment task_environment_{test::TaskEnvironment::TimeSource::MOCK_TIME};
};

TEST_F(MockTimeTest, RepeatingTimerTicksOnItsPeriodOnly) {
  std::vector<TimeTicks> ticks;
  TimeTicks start = TimeTicks::Now();
  RepeatingTimer timer;
  timer.Start(FROM_HERE, Seconds(10), BindRepeating([](std::vector<TimeTicks>* t) {
                                        t->push_back(TimeTicks::Now());
                                      }, &ticks));
  task_environment_.FastForwardBy(Seconds(9));
  EXPECT_TRUE(ticks.empty());
  // 9 s + 21 s = 30 s in total, so ticks fall at 10, 20 and 30 s. The last is due exactly where
  // the step ends and still has to run.
  task_environment_.FastForwardBy(Seconds(21));
  ASSERT_EQ(3u, ticks.size());
  EXPECT_EQ(Seconds(10), ticks[0] - start);
  EXPECT_EQ(Seconds(30), ticks[2] - start);
  timer.Stop();
  task_environment_.FastForwardBy(Seconds(100));
  EXPECT_EQ(3u, ticks.size());
}

TEST_F(MockTimeTest, OneShotTimerRestartAndDestroy) {
  int fired = 0;
  auto timer = std::make_unique<OneShotTimer>();
  timer->Start(FROM_HERE, Seconds(8), BindOnce([](int* f) { ++*f; }, &fired));
  task_environment_.FastForwardBy(Seconds(5));
  // A restart pushes the deadline out again.
  timer->Start(FROM_HERE, Seconds(8), BindOnce([](int* f) { ++*f; }, &fired));
  // 5 + 7 = 12 s: past the first deadline of 8 s but short of the restarted one at 5 + 8 = 13 s.
  task_environment_.FastForwardBy(Seconds(7));
  EXPECT_EQ(0, fired);
  task_environment_.FastForwardBy(Seconds(1));
  EXPECT_EQ(1, fired);
  EXPECT_FALSE(timer->IsRunning());

  timer->Start(FROM_HERE, Seconds(1), BindOnce([](int* f) { ++*f; }, &fired));
  // Destroys the timer while its task is pending; the count staying at 1 shows that this cancels
  // the task.
  timer.reset();
  task_environment_.FastForwardBy(Seconds(2));
  EXPECT_EQ(1, fired);
}

TEST_F(MockTimeTest, TasksRunInPostingOrderAndWallClockFollowsMockTime) {
  std::vector<int> order;
  auto runner = SingleThreadTaskRunner::GetCurrentDefault();
  // Posted first but delayed, so it must run after the two immediate tasks.
  runner->PostDelayedTask(FROM_HERE, BindOnce([](std::vector<int>* o) { o->push_back(3); }, &order),
                          Milliseconds(5));
  runner->PostTask(FROM_HERE, BindOnce([](std::vector<int>* o) { o->push_back(1); }, &order));
  runner->PostTask(FROM_HERE, BindOnce([](std::vector<int>* o) { o->push_back(2); }, &order));
  Time wall = Time::Now();
  task_environment_.FastForwardBy(Milliseconds(5));
  EXPECT_EQ((std::vector<int>{1, 2, 3}), order);
  EXPECT_EQ(Milliseconds(5), Time::Now() - wall);
}

TEST(ThreadPoolTest, ShutdownSkipsTasksNotStartedAndWaitsForRunningOnes) {
  ThreadPoolInstance pool("test");
  pool.Start({1});
  std::atomic<bool> release{false};
  std::atomic<bool> started{false};
  std::atomic<bool> first_done{false};
  std::atomic<bool> second_ran{false};
  std::atomic<bool> blocking_ran{false};
  pool.PostTaskWithTraits(FROM_HERE, {MayBlock()}, BindOnce([](std::atomic<bool>* s, std::atomic<bool>* r, std::atomic<bool>* d) {
                            *s = true;
                            while (!*r) {
                            }
                            *d = true;
                          }, &started, &release, &first_done),
                          TimeDelta());
  pool.PostTaskWithTraits(FROM_HERE, {TaskPriority::BEST_EFFORT},
                          BindOnce([](std::atomic<bool>* s) { *s = true; }, &second_ran),
                          TimeDelta());
  pool.PostTaskWithTraits(FROM_HERE, {TaskShutdownBehavior::BLOCK_SHUTDOWN},
                          BindOnce([](std::atomic<bool>* s) { *s = true; }, &blocking_ran),
                          TimeDelta());
  // Shutdown() may skip a task that has not begun, so the first one must be seen running before
  // the test goes on.
  while (!started) {
  }
  // Shutdown() blocks this thread while the first task spins, so the release has to come from a
  // thread outside the pool.
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    release = true;
  });
  pool.Shutdown();
  releaser.join();
  EXPECT_TRUE(first_done);
  EXPECT_FALSE(second_ran);
  EXPECT_TRUE(blocking_ran);
  EXPECT_FALSE(pool.PostTaskWithTraits(FROM_HERE, {}, BindOnce([] {}), TimeDelta()));
}

TEST(TaskEnvironmentTest, RunUntilIdleWaitsForThreadPoolReplies) {
  test::TaskEnvironment env;
  int replies = 0;
  auto ui = SingleThreadTaskRunner::GetCurrentDefault();
  ThreadPool::PostTask(FROM_HERE, {MayBlock()}, BindOnce([](scoped_refptr<SingleThreadTaskRunner> ui, int* r) {
                         ui->PostTask(FROM_HERE, BindOnce([](int* r) { ++*r; }, r));
                       }, ui, &replies));
  // The reply hops from a pool thread back to this one, so a single drain must cover both queues.
  env.RunUntilIdle();
  EXPECT_EQ(1, replies);
}

}  // namespace
}  // namespace base
