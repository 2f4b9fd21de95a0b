#ifndef UI_GFX_ANIMATION_LINEAR_ANIMATION_H_
#define UI_GFX_ANIMATION_LINEAR_ANIMATION_H_

#include "base/time/time.h"
#include "ui/gfx/animation/animation.h"

namespace gfx {

// An animation whose state moves from 0 to 1 evenly over its duration.
class LinearAnimation : public Animation {
 public:
  static constexpr int kDefaultFrameRate = 60;

  LinearAnimation(base::TimeDelta duration, int frame_rate, AnimationDelegate* delegate);
  explicit LinearAnimation(AnimationDelegate* delegate, int frame_rate = kDefaultFrameRate);
  ~LinearAnimation() override;

  double GetCurrentValue() const override { return state_; }
  // Jumps to the end: the delegate sees a last step and the end.
  void End();
  // Changes the duration; a running animation restarts its clock.
  void SetDuration(base::TimeDelta duration);
  base::TimeDelta duration() const { return duration_; }

 protected:
  // Called with the linear state on every step.
  virtual void AnimateToState(double state) {}

  void Step(base::TimeTicks time_now) override;
  void AnimationStarted() override;
  void AnimationStopped() override;
  bool ShouldSendCanceledFromStop() override;

 private:
  base::TimeDelta duration_;
  double state_ = 0.0;
  bool in_end_ = false;
};

}  // namespace gfx

#endif  // UI_GFX_ANIMATION_LINEAR_ANIMATION_H_
