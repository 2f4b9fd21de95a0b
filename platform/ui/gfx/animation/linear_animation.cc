/*
 * Turns elapsed time into a state from 0 to 1 and hands it to AnimateToState on each step. The
 * state alone decides whether a stop counts as an end or a cancellation, so End has it moved to 1
 * before the delegate is told.
 */
#include "ui/gfx/animation/linear_animation.h"

#include <algorithm>

#include "ui/gfx/animation/animation_delegate.h"

namespace gfx {
namespace {

base::TimeDelta IntervalForFrameRate(int frame_rate) {
  // A rate of 50 gives 20000 microseconds; zero or a negative rate counts as 1.
  return base::Microseconds(1000000 / std::max(1, frame_rate));
}

}  // namespace

LinearAnimation::LinearAnimation(base::TimeDelta duration,
                                 int frame_rate,
                                 AnimationDelegate* delegate)
    : Animation(IntervalForFrameRate(frame_rate)) {
  set_delegate(delegate);
  SetDuration(duration);
}

LinearAnimation::LinearAnimation(AnimationDelegate* delegate, int frame_rate)
    : Animation(IntervalForFrameRate(frame_rate)) {
  set_delegate(delegate);
}

LinearAnimation::~LinearAnimation() = default;

void LinearAnimation::End() {
  if (!is_animating())
    return;
  in_end_ = true;
  Stop();
}

void LinearAnimation::SetDuration(base::TimeDelta duration) {
  // At 50 frames a second a zero duration becomes 20 ms, which Step can divide by.
  duration_ = std::max(duration, timer_interval());
  if (is_animating())
    SetStartTime(base::TimeTicks::Now());
}

void LinearAnimation::Step(base::TimeTicks time_now) {
  const base::TimeDelta elapsed = time_now - start_time();
  // With a duration of 200 ms, 50 ms gives 0.25, while a late tick at 250 ms is clamped to exactly
  // 1.0, the value tested below.
  state_ = std::clamp(elapsed / duration_, 0.0, 1.0);
  AnimateToState(state_);
  if (delegate())
    delegate()->AnimationProgressed(this);
  if (state_ == 1.0)
    Stop();
}

void LinearAnimation::AnimationStarted() {
  state_ = 0.0;
}

void LinearAnimation::AnimationStopped() {
  // A plain Stop leaves the state where it was, so one at 0.25 is reported as cancelled.
  if (!in_end_)
    return;
  in_end_ = false;
  // Reaching the end through End() reports an end, not a cancellation.
  state_ = 1.0;
  AnimateToState(1.0);
  if (delegate())
    delegate()->AnimationProgressed(this);
}

bool LinearAnimation::ShouldSendCanceledFromStop() {
  return state_ != 1.0;
}

}  // namespace gfx
