#ifndef UI_VIEWS_BORDER_H_
#define UI_VIEWS_BORDER_H_

#include <memory>

#include "ui/gfx/geometry/insets.h"

namespace gfx {
class Canvas;
}

namespace views {

class View;

// Space (and maybe a line) around a view's contents. The view owns it.
class Border {
 public:
  Border();
  Border(const Border&) = delete;
  Border& operator=(const Border&) = delete;
  virtual ~Border();

  virtual void Paint(const View& view, gfx::Canvas* canvas) = 0;
  virtual gfx::Insets GetInsets() const = 0;
};

// A border that only takes space.
std::unique_ptr<Border> CreateEmptyBorder(const gfx::Insets& insets);
std::unique_ptr<Border> CreateEmptyBorder(int thickness);

}  // namespace views

#endif  // UI_VIEWS_BORDER_H_
