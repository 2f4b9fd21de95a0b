#ifndef UI_VIEWS_CONTEXT_MENU_CONTROLLER_H_
#define UI_VIEWS_CONTEXT_MENU_CONTROLLER_H_

#include "ui/base/mojom/menu_source_type.mojom-forward.h"
#include "ui/gfx/geometry/point.h"

namespace views {

class View;

// Shows the context menu of the views that name it as their controller.
class ContextMenuController {
 public:
  ContextMenuController();
  ContextMenuController(const ContextMenuController&) = delete;
  ContextMenuController& operator=(const ContextMenuController&) = delete;
  virtual ~ContextMenuController();

  // |point| is in screen coordinates. A request made while a menu is being
  // opened is ignored.
  void ShowContextMenuForView(View* source,
                              const gfx::Point& point,
                              ui::mojom::MenuSourceType source_type);

 protected:
  virtual void ShowContextMenuForViewImpl(View* source,
                                          const gfx::Point& point,
                                          ui::mojom::MenuSourceType source_type) = 0;

 private:
  bool is_opening_ = false;
};

}  // namespace views

#endif  // UI_VIEWS_CONTEXT_MENU_CONTROLLER_H_
