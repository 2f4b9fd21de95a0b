#ifndef UI_VIEWS_CONTROLS_MENU_MENU_TYPES_H_
#define UI_VIEWS_CONTROLS_MENU_MENU_TYPES_H_

namespace views {

// Where a menu opens relative to its anchor rectangle.
enum class MenuAnchorPosition {
  kTopLeft = 0,
  kTopRight,
  kBottomCenter,
  kBubbleTopLeft,
  kBubbleTopRight,
  kBubbleLeft,
  kBubbleRight,
  kBubbleBottomLeft,
  kBubbleBottomRight,
  kNone,
};

}  // namespace views

#endif  // UI_VIEWS_CONTROLS_MENU_MENU_TYPES_H_
