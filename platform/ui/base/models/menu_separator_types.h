#ifndef UI_BASE_MODELS_MENU_SEPARATOR_TYPES_H_
#define UI_BASE_MODELS_MENU_SEPARATOR_TYPES_H_

namespace ui {

enum MenuSeparatorType {
  // A line between two groups of items.
  NORMAL_SEPARATOR,
  // Space without a line.
  SPACING_SEPARATOR,
};

}  // namespace ui

#endif  // UI_BASE_MODELS_MENU_SEPARATOR_TYPES_H_
