/*
 * Drives SlideAnimation on a mocked clock and checks both its value and what its delegate hears. A
 * test starts a slide with Show or Hide, moves time forward so that the frames due by then run,
 * and compares the animation with the counts kept by a recording delegate. The covered paths are a
 * full slide each way, a reversal in mid-slide, a silent reset, and deletion from inside the end
 * callback.
 */
#include "ui/gfx/animation/slide_animation.h"

#include <vector>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "ui/gfx/animation/animation_delegate.h"

namespace gfx {
namespace {

class RecordingDelegate : public AnimationDelegate {
 public:
  void AnimationProgressed(const Animation* animation) override {
    values.push_back(animation->GetCurrentValue());
  }
  void AnimationEnded(const Animation* animation) override {
    ++ended;
    last_ended_value = animation->GetCurrentValue();
  }
  void AnimationCanceled(const Animation* animation) override { ++canceled; }

  std::vector<double> values;
  int ended = 0;
  int canceled = 0;
  // Starts outside the 0 to 1 range, so a slide that ended at 0 differs from one that never ended.
  double last_ended_value = -1;
};

// Test bodies hold the animation as a local, so it is destroyed before the delegate it points to.
class SlideAnimationTest : public testing::Test {
 protected:
  base::test::TaskEnvironment task_environment_{
      base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  RecordingDelegate delegate_;
};

TEST_F(SlideAnimationTest, DefaultsToThePlatformsDuration) {
  SlideAnimation animation(&delegate_);
  EXPECT_EQ(base::Milliseconds(120), animation.GetSlideDuration());
  EXPECT_EQ(0.0, animation.GetCurrentValue());
  EXPECT_FALSE(animation.IsShowing());
}

TEST_F(SlideAnimationTest, ShowSlidesToOneOverTheSlideDuration) {
  SlideAnimation animation(&delegate_);
  animation.SetSlideDuration(base::Milliseconds(260));
  animation.Show();
  EXPECT_TRUE(animation.IsShowing());
  EXPECT_TRUE(animation.is_animating());

  // Half the time under the default ease-out gives about 1 - 0.5 * 0.5 = 0.75.
  task_environment_.FastForwardBy(base::Milliseconds(130));
  const double half = animation.GetCurrentValue();
  // Ease-out is ahead of linear half-way.
  EXPECT_GT(half, 0.5);
  EXPECT_LT(half, 1.0);
  EXPECT_EQ(0, delegate_.ended);

  // This makes 270 ms in all, leaving room for the first frame at or after 260 ms to finish the
  // slide.
  task_environment_.FastForwardBy(base::Milliseconds(140));
  EXPECT_EQ(1.0, animation.GetCurrentValue());
  EXPECT_EQ(1, delegate_.ended);
  EXPECT_EQ(1.0, delegate_.last_ended_value);
  EXPECT_FALSE(animation.is_animating());
  EXPECT_TRUE(animation.IsShowing());
  // Values only grow, about one step a frame.
  ASSERT_GE(delegate_.values.size(), 14u);
  // 260 ms at 60 frames a second is about 15.6 frames; the bounds allow for rounding.
  EXPECT_LE(delegate_.values.size(), 17u);
  for (size_t i = 1; i < delegate_.values.size(); ++i)
    EXPECT_LE(delegate_.values[i - 1], delegate_.values[i]);

  // Nothing more happens afterwards.
  task_environment_.FastForwardBy(base::Seconds(1));
  EXPECT_EQ(1, delegate_.ended);
}

TEST_F(SlideAnimationTest, HideSlidesBackAndIsNotShowingAtTheEnd) {
  SlideAnimation animation(&delegate_);
  animation.SetSlideDuration(base::Milliseconds(260));
  // Without this the value would already be 0, and Hide would return without reporting an end.
  animation.Reset(1.0);
  EXPECT_TRUE(animation.IsShowing());
  animation.Hide();
  EXPECT_TRUE(animation.IsClosing());
  EXPECT_FALSE(animation.IsShowing());
  task_environment_.FastForwardBy(base::Milliseconds(270));
  EXPECT_EQ(0.0, animation.GetCurrentValue());
  EXPECT_EQ(1, delegate_.ended);
  EXPECT_FALSE(animation.IsShowing());
  EXPECT_FALSE(animation.IsClosing());
}

TEST_F(SlideAnimationTest, ReversingHalfWayTakesThePartOfTheWayLeft) {
  SlideAnimation animation(&delegate_);
  animation.SetSlideDuration(base::Milliseconds(200));
  animation.SetTweenType(Tween::LINEAR);
  animation.Show();
  task_environment_.FastForwardBy(base::Milliseconds(100));
  const double reached = animation.GetCurrentValue();
  EXPECT_NEAR(0.5, reached, 0.1);
  // From about 0.5 the slide back gets 200 ms * 0.5 = 100 ms, so it is still under way after 80 ms
  // and over after 120 ms.
  animation.Hide();
  EXPECT_EQ(0, delegate_.ended);
  // The way back is |reached| long: about 100 ms.
  task_environment_.FastForwardBy(base::Milliseconds(80));
  EXPECT_GT(animation.GetCurrentValue(), 0.0);
  task_environment_.FastForwardBy(base::Milliseconds(40));
  EXPECT_EQ(0.0, animation.GetCurrentValue());
  EXPECT_EQ(1, delegate_.ended);
}

TEST_F(SlideAnimationTest, ResetStopsQuietly) {
  SlideAnimation animation(&delegate_);
  animation.SetSlideDuration(base::Milliseconds(260));
  animation.Show();
  task_environment_.FastForwardBy(base::Milliseconds(50));
  const size_t steps = delegate_.values.size();
  // Reset detaches the delegate while it stops, so neither an end nor a cancel is counted below.
  animation.Reset(0);
  EXPECT_EQ(0.0, animation.GetCurrentValue());
  EXPECT_FALSE(animation.is_animating());
  EXPECT_FALSE(animation.IsShowing());
  task_environment_.FastForwardBy(base::Seconds(1));
  EXPECT_EQ(steps, delegate_.values.size());
  EXPECT_EQ(0, delegate_.ended);
  EXPECT_EQ(0, delegate_.canceled);
  // It can start again from the reset value.
  animation.Show();
  task_environment_.FastForwardBy(base::Milliseconds(300));
  EXPECT_EQ(1, delegate_.ended);
}

TEST_F(SlideAnimationTest, DelegateMayDeleteTheAnimationWhenItEnds) {
  class Deleter : public AnimationDelegate {
   public:
    // This frees the object that is making the call, so nothing that runs after the notification
    // may use the animation.
    void AnimationEnded(const Animation* animation) override { owned.reset(); }
    std::unique_ptr<SlideAnimation> owned;
  } deleter;
  deleter.owned = std::make_unique<SlideAnimation>(&deleter);
  deleter.owned->Show();
  task_environment_.FastForwardBy(base::Milliseconds(200));
  EXPECT_FALSE(deleter.owned);
}

}  // namespace
}  // namespace gfx
