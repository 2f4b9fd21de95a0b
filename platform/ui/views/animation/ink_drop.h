#ifndef UI_VIEWS_ANIMATION_INK_DROP_H_
#define UI_VIEWS_ANIMATION_INK_DROP_H_

#include <memory>

#include "ui/views/animation/ink_drop_state.h"

namespace views {

class InkDropHost;
class View;

// The ripple and hover highlight of a view. The stand-in keeps the state
// without animating it: a state change is immediate.
class InkDrop {
 public:
  InkDrop();
  InkDrop(const InkDrop&) = delete;
  InkDrop& operator=(const InkDrop&) = delete;
  ~InkDrop();

  // The ink-drop host of |host|, or null when none is installed.
  static InkDropHost* Get(View* host);
  static const InkDropHost* Get(const View* host);
  static void Install(View* host, std::unique_ptr<InkDropHost> ink_drop_host);
  static void Remove(View* host);

  InkDropState GetTargetInkDropState() const { return state_; }
  void AnimateToState(InkDropState state) { state_ = state; }
  // Ends every ripple at once.
  void SnapToHidden() { state_ = InkDropState::HIDDEN; }
  void SnapToActivated() { state_ = InkDropState::ACTIVATED; }
  void SetHovered(bool is_hovered) { is_hovered_ = is_hovered; }
  bool IsHovered() const { return is_hovered_; }
  // Something of the ink drop is showing. A triggered or deactivated ripple
  // fades out by itself on the platform, so only a pending or activated one
  // (or the hover) stays on screen; its target state is kept all the same.
  bool IsVisible() const {
    return is_hovered_ || state_ == InkDropState::ACTION_PENDING ||
           state_ == InkDropState::ACTIVATED;
  }

 private:
  InkDropState state_ = InkDropState::HIDDEN;
  bool is_hovered_ = false;
};

}  // namespace views

#endif  // UI_VIEWS_ANIMATION_INK_DROP_H_
