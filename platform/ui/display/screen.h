#ifndef UI_DISPLAY_SCREEN_H_
#define UI_DISPLAY_SCREEN_H_

#include <optional>

#include "ui/gfx/geometry/point.h"

namespace display {

// The screen the widgets live on. The stand-in has no pointer device: the
// cursor is wherever a test (or an input source) last put it, and nowhere
// at first.
class Screen {
 public:
  static Screen* GetScreen();

  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  std::optional<gfx::Point> GetCursorScreenPoint() const { return cursor_; }
  void SetCursorScreenPoint(std::optional<gfx::Point> point) { cursor_ = point; }

 private:
  Screen() = default;
  std::optional<gfx::Point> cursor_;
};

}  // namespace display

#endif  // UI_DISPLAY_SCREEN_H_
