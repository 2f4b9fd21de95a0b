#ifndef UI_GFX_ANIMATION_TWEEN_H_
#define UI_GFX_ANIMATION_TWEEN_H_

namespace gfx {

class Tween {
 public:
  enum Type {
    LINEAR,
    EASE_OUT,  // fast, then slow: 1 - (1 - t)^2
    EASE_IN,   // slow, then fast: t^2
    EASE_IN_OUT,
  };

  Tween() = delete;

  // The eased value of |state| (0 to 1).
  static double CalculateValue(Type type, double state);
  static int IntValueBetween(double value, int start, int target);
};

}  // namespace gfx

#endif  // UI_GFX_ANIMATION_TWEEN_H_
