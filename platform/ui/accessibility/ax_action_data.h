#ifndef UI_ACCESSIBILITY_AX_ACTION_DATA_H_
#define UI_ACCESSIBILITY_AX_ACTION_DATA_H_

namespace ax::mojom {

// What assistive technology asks a view to do.
enum class Action {
  kNone = 0,
  // The view's default action: a button's press, a menu item's choice.
  kDoDefault,
  kShowContextMenu,
};

}  // namespace ax::mojom

namespace ui {

struct AXActionData {
  ax::mojom::Action action = ax::mojom::Action::kNone;
};

}  // namespace ui

#endif  // UI_ACCESSIBILITY_AX_ACTION_DATA_H_
