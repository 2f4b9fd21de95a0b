#ifndef UI_EVENTS_EVENT_CONSTANTS_H_
#define UI_EVENTS_EVENT_CONSTANTS_H_

namespace ui {

enum class EventType {
  kUnknown = 0,
  kMousePressed,
  kMouseReleased,
  kKeyPressed,
  kKeyReleased,
};

// Modifier keys and mouse buttons held during an event.
enum EventFlags {
  EF_NONE = 0,
  EF_SHIFT_DOWN = 1 << 1,
  EF_CONTROL_DOWN = 1 << 2,
  EF_ALT_DOWN = 1 << 3,
  EF_LEFT_MOUSE_BUTTON = 1 << 5,
  EF_MIDDLE_MOUSE_BUTTON = 1 << 6,
  EF_RIGHT_MOUSE_BUTTON = 1 << 7,
};

}  // namespace ui

#endif  // UI_EVENTS_EVENT_CONSTANTS_H_
