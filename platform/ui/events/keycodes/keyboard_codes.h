#ifndef UI_EVENTS_KEYCODES_KEYBOARD_CODES_H_
#define UI_EVENTS_KEYCODES_KEYBOARD_CODES_H_

namespace ui {

// The keys the stand-in's views react to, with the platform's values.
enum KeyboardCode {
  VKEY_UNKNOWN = 0,
  VKEY_RETURN = 0x0D,
  VKEY_ESCAPE = 0x1B,
  VKEY_SPACE = 0x20,
};

}  // namespace ui

#endif  // UI_EVENTS_KEYCODES_KEYBOARD_CODES_H_
