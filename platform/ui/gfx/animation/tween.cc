/*
 * Turns linear progress into eased progress, and blends two integers by such a value, without
 * keeping state.
 */
#include "ui/gfx/animation/tween.h"

#include <cmath>

namespace gfx {

// static
double Tween::CalculateValue(Type type, double state) {
  if (state <= 0)
    return 0;
  if (state >= 1)
    return 1;
  switch (type) {
    case LINEAR:
      return state;
    case EASE_OUT:
      return 1.0 - (1.0 - state) * (1.0 - state);
    case EASE_IN:
      return state * state;
    case EASE_IN_OUT:
      // Two parabolas meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
      return state < 0.5 ? 2 * state * state : 1.0 - 2 * (1.0 - state) * (1.0 - state);
  }
  return state;
}

// static
int Tween::IntValueBetween(double value, int start, int target) {
  return static_cast<int>(std::lround(start + (target - start) * value));
}

}  // namespace gfx
