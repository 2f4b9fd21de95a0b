/*
 * Drives timed animations from a repeating timer and reports how they finish. Each tick reaches
 * the subclass through Step, and Stop tells the delegate of an end or a cancellation.
 */
#include "ui/gfx/animation/animation.h"

#include "ui/gfx/animation/animation_delegate.h"
#include "ui/gfx/animation/tween.h"

namespace gfx {

Animation::Animation(base::TimeDelta timer_interval) : timer_interval_(timer_interval) {}

Animation::~Animation() = default;

void Animation::Start() {
  start_time_ = base::TimeTicks::Now();
  // Unretained holds because the timer is a member: destroying the animation destroys the timer
  // and its pending callback.
  timer_.Start(FROM_HERE, timer_interval_,
               base::BindRepeating(&Animation::OnTimer, base::Unretained(this)));
  is_animating_ = true;
  AnimationStarted();
}

void Animation::Stop() {
  if (!is_animating_)
    return;
  // Cleared before the calls below, so a nested Stop returns at once and the delegate is told only
  // once.
  is_animating_ = false;
  timer_.Stop();
  // Runs before the question below because a subclass may change its answer here.
  AnimationStopped();
  // The delegate may delete this animation: touch nothing afterwards.
  if (AnimationDelegate* d = delegate_) {
    if (ShouldSendCanceledFromStop())
      d->AnimationCanceled(this);
    else
      d->AnimationEnded(this);
  }
}

double Animation::CurrentValueBetween(double start, double target) const {
  return start + (target - start) * GetCurrentValue();
}

int Animation::CurrentValueBetween(int start, int target) const {
  return Tween::IntValueBetween(GetCurrentValue(), start, target);
}

bool Animation::ShouldSendCanceledFromStop() {
  return false;
}

void Animation::OnTimer() {
  Step(base::TimeTicks::Now());
}

}  // namespace gfx
