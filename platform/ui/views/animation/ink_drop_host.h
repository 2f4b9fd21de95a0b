#ifndef UI_VIEWS_ANIMATION_INK_DROP_HOST_H_
#define UI_VIEWS_ANIMATION_INK_DROP_HOST_H_

#include <memory>

#include "third_party/skia/include/core/SkColor.h"
#include "ui/views/animation/ink_drop_state.h"

namespace gfx {
class Canvas;
}

namespace views {

class InkDrop;
class View;

// Owns a view's ink drop and whether it is used at all.
class InkDropHost {
 public:
  enum class InkDropMode {
    OFF,
    ON,
    ON_NO_GESTURE_HANDLER,
    ON_NO_ANIMATE,
  };

  explicit InkDropHost(View* host);
  InkDropHost(const InkDropHost&) = delete;
  InkDropHost& operator=(const InkDropHost&) = delete;
  ~InkDropHost();

  void SetMode(InkDropMode mode);
  InkDropMode GetMode() const { return mode_; }
  // The ink drop, made on first use.
  InkDrop* GetInkDrop();
  bool HasInkDrop() const { return !!ink_drop_; }
  // Moves the ink drop to |state| when the mode is not off.
  void AnimateToState(InkDropState state);
  // Paints the visible part of the ink drop inside the host's highlight
  // shape.
  void Paint(gfx::Canvas* canvas) const;

  View* host_view() const { return host_; }

 private:
  View* const host_;
  InkDropMode mode_ = InkDropMode::OFF;
  std::unique_ptr<InkDrop> ink_drop_;
};

}  // namespace views

#endif  // UI_VIEWS_ANIMATION_INK_DROP_HOST_H_
