/*
 * Checks where the product's services start and stop among the browser's stages. An extra part
 * logs whether the limiter exists when each stage reaches it, and the tests compare that log, the
 * recorded steps and the limiter's status preference. Mock time lets the sampling interval pass
 * without waiting.
 */
#include "chrome/browser/chrome_browser_main.h"

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "chrome/browser/vorn/vorn_limiter.h"
#include "chrome/test/base/scoped_testing_local_state.h"
#include "chrome/test/base/scoped_testing_network_service.h"

namespace {

// Records where in the stage an extra part ran, and whether the product's
// services existed at that moment.
class RecordingParts : public ChromeBrowserMainExtraParts {
 public:
  explicit RecordingParts(std::vector<std::string>* log) : log_(log) {}
  void PostBrowserStart() override {
    log_->push_back(vorn::GetLimiterForTesting() ? "extra part: limiter running"
                                                 : "extra part: no limiter yet");
  }
  void PostMainMessageLoopRun() override {
    log_->push_back(vorn::GetLimiterForTesting() ? "extra part: limiter still running"
                                                 : "extra part: limiter gone");
  }

 private:
  // Not owned; the test declares the log before the parts, so it is destroyed after them.
  std::vector<std::string>* log_;
};

class ChromeBrowserMainPartsTest : public testing::Test {
 protected:
  // Declared first so that it is destroyed last, after the network service and Local State that
  // are set up on top of it.
  base::test::TaskEnvironment env_{base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  ScopedTestingNetworkService network_service_;
  ScopedTestingLocalState local_state_;
};

TEST_F(ChromeBrowserMainPartsTest, ServicesStartAfterTheExtraPartsAndStopBeforeTheHangWatch) {
  std::vector<std::string> log;
  ChromeBrowserMainParts parts;
  parts.AddParts(std::make_unique<RecordingParts>(&log));
  parts.PreMainMessageLoopRun();
  // The whole log is compared, so this also proves that the extra part ran exactly once, before
  // StartLimiter().
  EXPECT_EQ(std::vector<std::string>{"extra part: no limiter yet"}, log);
  ASSERT_TRUE(vorn::GetLimiterForTesting());
  EXPECT_TRUE(parts.process_singleton_unlocked());
  env_.RunUntilIdle();

  parts.PostMainMessageLoopRun();
  EXPECT_EQ(nullptr, vorn::GetLimiterForTesting());
  EXPECT_EQ("extra part: limiter gone", log.back());
  const auto& steps = parts.steps();
  auto upgrade = std::find(steps.begin(), steps.end(), "PostMainMessageLoopRun:upgrade_detector_shutdown");
  auto hang = std::find(steps.begin(), steps.end(), "PostMainMessageLoopRun:arm_shutdown_hang_watcher");
  EXPECT_LT(upgrade, hang);
}

// Covers a browser that leaves before PostBrowserStart: each stop call has to cope with a service
// that was never started.
TEST_F(ChromeBrowserMainPartsTest, ShutdownWithoutStartFindsEveryOwnerEmpty) {
  ChromeBrowserMainParts parts;
  parts.PostMainMessageLoopRun();
  EXPECT_EQ(nullptr, vorn::GetLimiterForTesting());
}

TEST_F(ChromeBrowserMainPartsTest, AStatusRecordIsTheLastWriteOfTheLimiter) {
  ChromeBrowserMainParts parts;
  parts.PreMainMessageLoopRun();
  // One full interval brings the first sample, which fills the status; without it the emptiness
  // check at the end would prove nothing.
  env_.FastForwardBy(vorn::kLimiterSampleInterval);
  ASSERT_FALSE(local_state_.Get()->GetDict(vorn::kLimitsStatus).empty());
  local_state_.Get()->ClearPref(vorn::kLimitsStatus);
  parts.PostMainMessageLoopRun();
  // Three more intervals would expose a sampling timer that outlived the limiter, since its write
  // would fill the cleared preference again.
  env_.FastForwardBy(vorn::kLimiterSampleInterval * 3);
  EXPECT_TRUE(local_state_.Get()->GetDict(vorn::kLimitsStatus).empty())
      << "no write at destruction or after it";
}

}  // namespace
