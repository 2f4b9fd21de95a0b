/*
 * Searches a menu tree depth-first for a command id, reporting both the index and the model that
 * holds it.
 */
#include "ui/base/models/menu_model.h"

namespace ui {

MenuModel::MenuModel() = default;
MenuModel::~MenuModel() = default;

// static
std::optional<size_t> MenuModel::GetModelAndIndexForCommandId(int command_id,
                                                              MenuModel** model) {
  const size_t count = (*model)->GetItemCount();
  for (size_t i = 0; i < count; ++i) {
    const ItemType type = (*model)->GetTypeAt(i);
    if (type == TYPE_SEPARATOR)
      continue;
    // Tested before descending, so a submenu item's own id wins over its children's.
    if ((*model)->GetCommandIdAt(i) == command_id)
      return i;
    if (type == TYPE_SUBMENU) {
      MenuModel* submenu = (*model)->GetSubmenuModelAt(i);
      if (!submenu)
        continue;
      // The recursion may repoint |submenu| at a deeper model; |*model| changes only on success.
      if (std::optional<size_t> index = GetModelAndIndexForCommandId(command_id, &submenu)) {
        *model = submenu;
        return index;
      }
    }
  }
  return std::nullopt;
}

}  // namespace ui
