/*
 * Numbers the ways a menu can be brought up. The values are written out, so reordering the names
 * does not change them.
 */
#ifndef UI_BASE_MOJOM_MENU_SOURCE_TYPE_MOJOM_FORWARD_H_
#define UI_BASE_MOJOM_MENU_SOURCE_TYPE_MOJOM_FORWARD_H_

namespace ui::mojom {

// What made a menu appear.
enum class MenuSourceType : int {
  kNone = 0,
  kMouse = 1,
  kKeyboard = 2,
  kTouch = 3,
  kTouchEditMenu = 4,
  kLongPress = 5,
  kLongTap = 6,
  kTouchHandle = 7,
  kStylus = 8,
  kAdjustSelection = 9,
  kAdjustSelectionReset = 10,
};

}  // namespace ui::mojom

#endif  // UI_BASE_MOJOM_MENU_SOURCE_TYPE_MOJOM_FORWARD_H_
