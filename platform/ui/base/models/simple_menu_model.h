#ifndef UI_BASE_MODELS_SIMPLE_MENU_MODEL_H_
#define UI_BASE_MODELS_SIMPLE_MENU_MODEL_H_

#include <optional>
#include <string>
#include <vector>

#include "ui/base/models/menu_model.h"

namespace ui {

class Accelerator;

// A menu model built by appending items; the delegate answers the state of
// each command and runs the chosen one.
class SimpleMenuModel : public MenuModel {
 public:
  class Delegate {
   public:
    virtual ~Delegate() = default;

    virtual bool IsCommandIdChecked(int command_id) const;
    virtual bool IsCommandIdEnabled(int command_id) const;
    virtual bool IsCommandIdVisible(int command_id) const;
    // Fills |accelerator| and returns true when the command has one.
    virtual bool GetAcceleratorForCommandId(int command_id, Accelerator* accelerator) const;
    virtual void ExecuteCommand(int command_id, int event_flags) = 0;
    virtual void MenuWillShow(SimpleMenuModel* source) {}
    virtual void MenuClosed(SimpleMenuModel* source) {}
  };

  // |delegate| may be null; it must outlive the model.
  explicit SimpleMenuModel(Delegate* delegate);
  ~SimpleMenuModel() override;

  void AddItem(int command_id, const std::u16string& label);
  void AddCheckItem(int command_id, const std::u16string& label);
  // A normal separator is dropped when it would stand first or right after
  // another separator, so callers can add one before each group freely.
  void AddSeparator(MenuSeparatorType separator_type);
  void AddSubMenu(int command_id, const std::u16string& label, MenuModel* model);
  void Clear();

  std::optional<size_t> GetIndexOfCommandId(int command_id) const;
  Delegate* delegate() { return delegate_; }

  // MenuModel:
  size_t GetItemCount() const override;
  ItemType GetTypeAt(size_t index) const override;
  MenuSeparatorType GetSeparatorTypeAt(size_t index) const override;
  int GetCommandIdAt(size_t index) const override;
  std::u16string GetLabelAt(size_t index) const override;
  bool GetAcceleratorAt(size_t index, Accelerator* accelerator) const override;
  bool IsItemCheckedAt(size_t index) const override;
  bool IsEnabledAt(size_t index) const override;
  bool IsVisibleAt(size_t index) const override;
  MenuModel* GetSubmenuModelAt(size_t index) const override;
  void ActivatedAt(size_t index, int event_flags) override;
  void MenuWillShow() override;
  void MenuWillClose() override;

 private:
  struct Item {
    int command_id = 0;
    ItemType type = TYPE_COMMAND;
    std::u16string label;
    MenuSeparatorType separator_type = NORMAL_SEPARATOR;
    MenuModel* submenu = nullptr;
  };

  static constexpr int kSeparatorId = -1;

  const Item& ItemAt(size_t index) const;

  Delegate* const delegate_;
  std::vector<Item> items_;
};

}  // namespace ui

#endif  // UI_BASE_MODELS_SIMPLE_MENU_MODEL_H_
