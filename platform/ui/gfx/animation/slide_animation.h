#ifndef UI_GFX_ANIMATION_SLIDE_ANIMATION_H_
#define UI_GFX_ANIMATION_SLIDE_ANIMATION_H_

#include <optional>

#include "base/time/time.h"
#include "ui/gfx/animation/linear_animation.h"
#include "ui/gfx/animation/tween.h"

namespace gfx {

// Slides a value between 0 (hidden) and 1 (shown). Show and Hide move from
// the current value, so a slide reversed half-way takes half the time.
class SlideAnimation : public LinearAnimation {
 public:
  static constexpr base::TimeDelta kDefaultSlideDuration = base::Microseconds(120000);

  explicit SlideAnimation(AnimationDelegate* target);
  ~SlideAnimation() override;

  // Stops without telling anyone where it stopped, and sets the value.
  void Reset(double value = 0);
  // Slides towards 1.
  void Show();
  // Slides towards 0.
  void Hide();

  void SetSlideDuration(base::TimeDelta duration) { slide_duration_ = duration; }
  base::TimeDelta GetSlideDuration() const { return slide_duration_; }
  void SetTweenType(Tween::Type tween_type) { tween_type_ = tween_type; }
  Tween::Type tween_type() const { return tween_type_; }

  double GetCurrentValue() const override { return value_current_; }
  // Sliding out, or resting fully shown.
  bool IsShowing() const;
  // Sliding back towards 0.
  bool IsClosing() const;

 protected:
  void AnimateToState(double state) override;

 private:
  enum class Direction { kShowing, kHiding };

  void BeginAnimating(Direction direction);

  AnimationDelegate* target_;
  Tween::Type tween_type_ = Tween::EASE_OUT;
  std::optional<Direction> direction_;
  double value_start_ = 0;
  double value_end_ = 0;
  double value_current_ = 0;
  base::TimeDelta slide_duration_ = kDefaultSlideDuration;
};

}  // namespace gfx

#endif  // UI_GFX_ANIMATION_SLIDE_ANIMATION_H_
