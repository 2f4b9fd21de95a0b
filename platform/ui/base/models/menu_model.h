#ifndef UI_BASE_MODELS_MENU_MODEL_H_
#define UI_BASE_MODELS_MENU_MODEL_H_

#include <stddef.h>

#include <optional>
#include <string>

#include "base/memory/weak_ptr.h"
#include "ui/base/models/menu_separator_types.h"

namespace ui {

class Accelerator;

// The items of a menu, asked by index. Menus keep no copy: every query goes
// to the model while the menu is shown.
class MenuModel {
 public:
  enum ItemType {
    TYPE_COMMAND,
    TYPE_CHECK,
    TYPE_SEPARATOR,
    TYPE_SUBMENU,
  };

  MenuModel();
  MenuModel(const MenuModel&) = delete;
  MenuModel& operator=(const MenuModel&) = delete;
  virtual ~MenuModel();

  virtual size_t GetItemCount() const = 0;
  virtual ItemType GetTypeAt(size_t index) const = 0;
  virtual MenuSeparatorType GetSeparatorTypeAt(size_t index) const = 0;
  virtual int GetCommandIdAt(size_t index) const = 0;
  virtual std::u16string GetLabelAt(size_t index) const = 0;
  virtual bool GetAcceleratorAt(size_t index, Accelerator* accelerator) const = 0;
  virtual bool IsItemCheckedAt(size_t index) const = 0;
  virtual bool IsEnabledAt(size_t index) const = 0;
  virtual bool IsVisibleAt(size_t index) const = 0;
  virtual MenuModel* GetSubmenuModelAt(size_t index) const = 0;
  // The user chose the item at |index|.
  virtual void ActivatedAt(size_t index, int event_flags) = 0;
  virtual void MenuWillShow() {}
  virtual void MenuWillClose() {}

  // Finds |command_id| in |*model| or its submenus; on success |*model| is
  // the model that holds it and the index is returned.
  static std::optional<size_t> GetModelAndIndexForCommandId(int command_id, MenuModel** model);

  base::WeakPtr<MenuModel> AsWeakPtr() { return weak_ptr_factory_.GetWeakPtr(); }

 private:
  base::WeakPtrFactory<MenuModel> weak_ptr_factory_{this};
};

}  // namespace ui

#endif  // UI_BASE_MODELS_MENU_MODEL_H_
