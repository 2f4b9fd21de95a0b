#include "ui/gfx/animation/slide_animation.h"

#include <cmath>

#include "ui/gfx/animation/animation_delegate.h"

namespace gfx {

SlideAnimation::SlideAnimation(AnimationDelegate* target)
    : LinearAnimation(target), target_(target) {}

SlideAnimation::~SlideAnimation() = default;

void SlideAnimation::Reset(double value) {
  // A reset is silent: nobody hears of the animation it interrupts.
  set_delegate(nullptr);
  Stop();
  set_delegate(target_);
  direction_ = std::nullopt;
  value_current_ = value;
}

void SlideAnimation::Show() {
  BeginAnimating(Direction::kShowing);
}

void SlideAnimation::Hide() {
  BeginAnimating(Direction::kHiding);
}

bool SlideAnimation::IsShowing() const {
  return direction_ == Direction::kShowing || (!direction_ && value_current_ == 1.0);
}

bool SlideAnimation::IsClosing() const {
  return direction_ == Direction::kHiding && value_end_ < value_current_;
}

void SlideAnimation::BeginAnimating(Direction direction) {
  if (direction_ == direction)
    return;
  direction_ = direction;
  value_start_ = value_current_;
  value_end_ = direction == Direction::kShowing ? 1.0 : 0.0;

  if (slide_duration_.is_zero()) {
    // Jump to the end: one step, then the end.
    AnimateToState(1.0);
    if (target_) {
      target_->AnimationProgressed(this);
      target_->AnimationEnded(this);
    }
    return;
  }
  if (value_current_ == value_end_) {
    // Already there; a running slide the other way stops quietly.
    set_delegate(nullptr);
    Stop();
    set_delegate(target_);
    direction_ = std::nullopt;
    return;
  }
  // The part of the way left scales the time.
  SetDuration(slide_duration_ * std::fabs(value_end_ - value_start_));
  Start();
}

void SlideAnimation::AnimateToState(double state) {
  const double eased = Tween::CalculateValue(tween_type_, state);
  value_current_ = value_start_ + (value_end_ - value_start_) * eased;
  if (state >= 1.0) {
    value_current_ = value_end_;
    direction_ = std::nullopt;
  }
}

}  // namespace gfx
