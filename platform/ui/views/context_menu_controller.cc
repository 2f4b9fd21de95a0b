/*
 * Guards the opening of a context menu against re-entry: the flag is set while the subclass hook
 * runs, and AutoReset restores it on return, so later requests are accepted again.
 */
#include "ui/views/context_menu_controller.h"

#include "base/auto_reset.h"

namespace views {

ContextMenuController::ContextMenuController() = default;
ContextMenuController::~ContextMenuController() = default;

void ContextMenuController::ShowContextMenuForView(View* source,
                                                   const gfx::Point& point,
                                                   ui::mojom::MenuSourceType source_type) {
  if (is_opening_)
    return;
  base::AutoReset<bool> opening(&is_opening_, true);
  ShowContextMenuForViewImpl(source, point, source_type);
}

}  // namespace views
