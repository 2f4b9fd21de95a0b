/*
 * Keeps a menu as a flat list in the order items were added and answers questions about it by
 * index. Each lookup by index is bounds-checked, then either reads the stored item or passes its
 * command id to the delegate for state that may change, such as checked or enabled. With a null
 * delegate, commands are enabled, visible and unchecked, and choosing one does nothing.
 */
#include "ui/base/models/simple_menu_model.h"

#include "base/check.h"

namespace ui {

// These defaults let a delegate override just the state it cares about.
bool SimpleMenuModel::Delegate::IsCommandIdChecked(int command_id) const {
  return false;
}

bool SimpleMenuModel::Delegate::IsCommandIdEnabled(int command_id) const {
  return true;
}

bool SimpleMenuModel::Delegate::IsCommandIdVisible(int command_id) const {
  return true;
}

bool SimpleMenuModel::Delegate::GetAcceleratorForCommandId(int command_id,
                                                           Accelerator* accelerator) const {
  return false;
}

SimpleMenuModel::SimpleMenuModel(Delegate* delegate) : delegate_(delegate) {}

SimpleMenuModel::~SimpleMenuModel() = default;

void SimpleMenuModel::AddItem(int command_id, const std::u16string& label) {
  items_.push_back({command_id, TYPE_COMMAND, label});
}

void SimpleMenuModel::AddCheckItem(int command_id, const std::u16string& label) {
  items_.push_back({command_id, TYPE_CHECK, label});
}

void SimpleMenuModel::AddSeparator(MenuSeparatorType separator_type) {
  // Only a normal separator is dropped. A spacing one is kept even when first or doubled, and a
  // normal one right after it is dropped, since the test looks at the item type alone.
  if (separator_type == NORMAL_SEPARATOR &&
      (items_.empty() || items_.back().type == TYPE_SEPARATOR)) {
    return;
  }
  Item item;
  item.command_id = kSeparatorId;
  item.type = TYPE_SEPARATOR;
  item.separator_type = separator_type;
  items_.push_back(item);
}

void SimpleMenuModel::AddSubMenu(int command_id,
                                 const std::u16string& label,
                                 MenuModel* model) {
  Item item;
  item.command_id = command_id;
  item.type = TYPE_SUBMENU;
  item.label = label;
  // Only the pointer is stored and nothing here deletes it, so the submenu must stay alive while
  // this model can hand it out.
  item.submenu = model;
  items_.push_back(item);
}

void SimpleMenuModel::Clear() {
  items_.clear();
}

std::optional<size_t> SimpleMenuModel::GetIndexOfCommandId(int command_id) const {
  for (size_t i = 0; i < items_.size(); ++i) {
    // Separators share the id -1, so they are skipped to keep a search for -1 from finding one.
    // Among duplicate ids the first wins, and submenus are not searched.
    if (items_[i].type != TYPE_SEPARATOR && items_[i].command_id == command_id)
      return i;
  }
  return std::nullopt;
}

const SimpleMenuModel::Item& SimpleMenuModel::ItemAt(size_t index) const {
  // An index equal to the count already fails. The reference returned points into the vector, so
  // it must not be kept across an Add call or Clear.
  CHECK_LT(index, items_.size());
  return items_[index];
}

size_t SimpleMenuModel::GetItemCount() const {
  return items_.size();
}

MenuModel::ItemType SimpleMenuModel::GetTypeAt(size_t index) const {
  return ItemAt(index).type;
}

MenuSeparatorType SimpleMenuModel::GetSeparatorTypeAt(size_t index) const {
  // An item that is not a separator answers NORMAL_SEPARATOR, the field's default.
  return ItemAt(index).separator_type;
}

int SimpleMenuModel::GetCommandIdAt(size_t index) const {
  return ItemAt(index).command_id;
}

std::u16string SimpleMenuModel::GetLabelAt(size_t index) const {
  return ItemAt(index).label;
}

bool SimpleMenuModel::GetAcceleratorAt(size_t index, Accelerator* accelerator) const {
  const Item& item = ItemAt(index);
  return delegate_ && item.type != TYPE_SEPARATOR &&
         delegate_->GetAcceleratorForCommandId(item.command_id, accelerator);
}

bool SimpleMenuModel::IsItemCheckedAt(size_t index) const {
  const Item& item = ItemAt(index);
  // A plain command reads as unchecked even if the delegate would call its id checked.
  return delegate_ && item.type == TYPE_CHECK && delegate_->IsCommandIdChecked(item.command_id);
}

bool SimpleMenuModel::IsEnabledAt(size_t index) const {
  const Item& item = ItemAt(index);
  if (item.type == TYPE_SEPARATOR)
    return false;
  return !delegate_ || delegate_->IsCommandIdEnabled(item.command_id);
}

bool SimpleMenuModel::IsVisibleAt(size_t index) const {
  const Item& item = ItemAt(index);
  if (item.type == TYPE_SEPARATOR)
    return true;
  return !delegate_ || delegate_->IsCommandIdVisible(item.command_id);
}

MenuModel* SimpleMenuModel::GetSubmenuModelAt(size_t index) const {
  return ItemAt(index).submenu;
}

void SimpleMenuModel::ActivatedAt(size_t index, int event_flags) {
  const Item& item = ItemAt(index);
  // The item is not touched after this call, so the command may clear or refill the menu.
  if (delegate_ && item.type != TYPE_SEPARATOR)
    delegate_->ExecuteCommand(item.command_id, event_flags);
}

void SimpleMenuModel::MenuWillShow() {
  if (delegate_)
    delegate_->MenuWillShow(this);
}

void SimpleMenuModel::MenuWillClose() {
  if (delegate_)
    delegate_->MenuClosed(this);
}

}  // namespace ui
