#ifndef UI_GFX_ANIMATION_ANIMATION_H_
#define UI_GFX_ANIMATION_ANIMATION_H_

#include "base/time/time.h"
#include "base/timer/timer.h"

namespace gfx {

class AnimationDelegate;

// Base of the timed animations: steps on a repeating timer of the current
// sequence, so mock time in tests drives it.
class Animation {
 public:
  explicit Animation(base::TimeDelta timer_interval);
  Animation(const Animation&) = delete;
  Animation& operator=(const Animation&) = delete;
  virtual ~Animation();

  // Starts (or restarts) stepping.
  void Start();
  // Stops stepping; tells the delegate that the animation ended or was
  // cancelled. The delegate may delete the animation.
  void Stop();

  virtual double GetCurrentValue() const = 0;
  double CurrentValueBetween(double start, double target) const;
  int CurrentValueBetween(int start, int target) const;

  bool is_animating() const { return is_animating_; }
  base::TimeDelta timer_interval() const { return timer_interval_; }
  void set_delegate(AnimationDelegate* delegate) { delegate_ = delegate; }

 protected:
  AnimationDelegate* delegate() { return delegate_; }
  base::TimeTicks start_time() const { return start_time_; }
  void SetStartTime(base::TimeTicks start_time) { start_time_ = start_time; }

  virtual void Step(base::TimeTicks time_now) = 0;
  virtual void AnimationStarted() {}
  virtual void AnimationStopped() {}
  // Whether Stop reports a cancellation rather than an end.
  virtual bool ShouldSendCanceledFromStop();

 private:
  void OnTimer();

  const base::TimeDelta timer_interval_;
  bool is_animating_ = false;
  AnimationDelegate* delegate_ = nullptr;
  base::TimeTicks start_time_;
  base::RepeatingTimer timer_;
};

}  // namespace gfx

#endif  // UI_GFX_ANIMATION_ANIMATION_H_
