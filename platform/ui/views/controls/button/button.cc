/*
 * Turns mouse input into a press and runs the owner's callback. A left press moves an enabled
 * button to the pressed state. The release leaves that state and, if it is inside the bounds, goes
 * on to the click, which animates the ink drop and then runs the callback. State changes go
 * through one setter that notifies subclasses and repaints.
 */
#include "ui/views/controls/button/button.h"

#include "ui/base/metadata/metadata_impl_macros.h"
#include "ui/events/event.h"
#include "ui/views/animation/ink_drop.h"
#include "ui/views/animation/ink_drop_host.h"

namespace views {

Button::PressedCallback::PressedCallback(base::RepeatingClosure closure)
    : closure_(std::move(closure)) {}
Button::PressedCallback::PressedCallback(const PressedCallback&) = default;
Button::PressedCallback::PressedCallback(PressedCallback&&) = default;
Button::PressedCallback& Button::PressedCallback::operator=(const PressedCallback&) = default;
Button::PressedCallback& Button::PressedCallback::operator=(PressedCallback&&) = default;
Button::PressedCallback::~PressedCallback() = default;

Button::Button(PressedCallback callback) : callback_(std::move(callback)) {
  InkDrop::Install(this, std::make_unique<InkDropHost>(this));
}

Button::~Button() = default;

void Button::SetState(ButtonState state) {
  if (state == state_)
    return;
  // The old state is kept because StateChanged() receives it after state_ already holds the new
  // one.
  const ButtonState old_state = state_;
  state_ = state;
  StateChanged(old_state);
  SchedulePaint();
}

std::u16string Button::GetTooltipText(const gfx::Point& p) const {
  return View::GetTooltipText(p);
}

bool Button::OnMousePressed(const ui::MouseEvent& event) {
  if (!GetEnabled() || state_ == STATE_DISABLED || !event.IsLeftMouseButton())
    return false;
  SetState(STATE_PRESSED);
  return true;
}

void Button::OnMouseReleased(const ui::MouseEvent& event) {
  if (state_ != STATE_PRESSED)
    return;
  // The state leaves pressed before the click, since the callback may delete the button and
  // nothing may touch it afterwards.
  SetState(IsMouseHovered() ? STATE_HOVERED : STATE_NORMAL);
  if (event.IsLeftMouseButton() && GetLocalBounds().Contains(event.location()))
    NotifyClick();
}

void Button::NotifyClick() {
  // Subclasses can call this without a mouse press, so the enabled check is made here too.
  if (!GetEnabled() || state_ == STATE_DISABLED)
    return;
  if (InkDropHost* ink_drop = InkDrop::Get(this))
    ink_drop->AnimateToState(InkDropState::ACTION_TRIGGERED);
  // Copy: the callback may delete the button and with it |callback_|.
  if (callback_) {
    PressedCallback callback = callback_;
    callback.Run();
  }
}

void Button::OnPaint(gfx::Canvas* canvas) {
  View::OnPaint(canvas);
  if (const InkDropHost* ink_drop = InkDrop::Get(this))
    ink_drop->Paint(canvas);
}

BEGIN_METADATA(Button)
END_METADATA

}  // namespace views
