#ifndef UI_EVENTS_EVENT_H_
#define UI_EVENTS_EVENT_H_

#include "ui/events/event_constants.h"
#include "ui/events/keycodes/keyboard_codes.h"
#include "ui/gfx/geometry/point.h"

namespace ui {

class KeyEvent;
class MouseEvent;

// An input event on its way to a view. The stand-in has no window system:
// events are made by the code that plays the user (the views' accessible
// default action, or a script), and dispatched to views directly.
class Event {
 public:
  virtual ~Event() = default;

  EventType type() const { return type_; }
  int flags() const { return flags_; }
  bool handled() const { return handled_; }
  void SetHandled() { handled_ = true; }

  bool IsMouseEvent() const {
    return type_ == EventType::kMousePressed || type_ == EventType::kMouseReleased;
  }
  bool IsKeyEvent() const {
    return type_ == EventType::kKeyPressed || type_ == EventType::kKeyReleased;
  }
  MouseEvent* AsMouseEvent();
  KeyEvent* AsKeyEvent();

 protected:
  Event(EventType type, int flags) : type_(type), flags_(flags) {}

 private:
  const EventType type_;
  const int flags_;
  bool handled_ = false;
};

// A mouse button going down or up. |location| is in the coordinates of the
// view the event is for, |root_location| in its widget's.
class MouseEvent : public Event {
 public:
  MouseEvent(EventType type,
             const gfx::Point& location,
             const gfx::Point& root_location,
             int flags,
             int changed_button_flags)
      : Event(type, flags),
        location_(location),
        root_location_(root_location),
        changed_button_flags_(changed_button_flags) {}

  const gfx::Point& location() const { return location_; }
  const gfx::Point& root_location() const { return root_location_; }
  // The button that went down or up.
  int changed_button_flags() const { return changed_button_flags_; }
  bool IsLeftMouseButton() const { return changed_button_flags_ & EF_LEFT_MOUSE_BUTTON; }
  bool IsOnlyRightMouseButton() const { return changed_button_flags_ == EF_RIGHT_MOUSE_BUTTON; }

 private:
  const gfx::Point location_;
  const gfx::Point root_location_;
  const int changed_button_flags_;
};

class KeyEvent : public Event {
 public:
  KeyEvent(EventType type, KeyboardCode key_code, int flags)
      : Event(type, flags), key_code_(key_code) {}

  KeyboardCode key_code() const { return key_code_; }

 private:
  const KeyboardCode key_code_;
};

inline MouseEvent* Event::AsMouseEvent() {
  return IsMouseEvent() ? static_cast<MouseEvent*>(this) : nullptr;
}

inline KeyEvent* Event::AsKeyEvent() {
  return IsKeyEvent() ? static_cast<KeyEvent*>(this) : nullptr;
}

}  // namespace ui

#endif  // UI_EVENTS_EVENT_H_
