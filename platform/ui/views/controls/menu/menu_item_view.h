#ifndef UI_VIEWS_CONTROLS_MENU_MENU_ITEM_VIEW_H_
#define UI_VIEWS_CONTROLS_MENU_MENU_ITEM_VIEW_H_

#include <string>

#include "base/functional/callback.h"
#include "third_party/skia/include/core/SkColor.h"
#include "ui/views/view.h"

namespace views {

// One row of a shown menu, drawn as the platform draws it: the label with
// room for a check mark on its left and a submenu arrow on its right, grey
// when the item is disabled; a separator is a thin line. A left click on an
// enabled row runs its activation: the choice of the item, or the opening
// of its submenu.
class MenuItemView : public View {
  METADATA_HEADER(MenuItemView, View);

 public:
  enum class Type { kNormal, kCheckbox, kSubMenu, kSeparator };

  static constexpr int kItemHeight = 24;
  static constexpr int kSeparatorHeight = 9;
  // Left of the label: the check mark's column. Right of it: the arrow's.
  static constexpr int kLabelStart = 28;
  static constexpr int kLabelEndPadding = 28;
  static constexpr int kMinimumWidth = 160;

  static constexpr SkColor kTextColor = 0xFF1F1F1F;
  static constexpr SkColor kDisabledTextColor = 0xFFA8A8A8;
  static constexpr SkColor kSeparatorColor = 0xFFE0E0E0;

  MenuItemView(Type type,
               int command,
               const std::u16string& title,
               bool checked,
               base::RepeatingClosure on_activated);
  ~MenuItemView() override;

  Type GetType() const { return type_; }
  int GetCommand() const { return command_; }
  const std::u16string& title() const { return title_; }
  // A check item whose command is checked.
  bool IsChecked() const { return checked_; }

  // View:
  bool OnMousePressed(const ui::MouseEvent& event) override;
  void OnMouseReleased(const ui::MouseEvent& event) override;

 protected:
  // View:
  gfx::Size CalculatePreferredSize(const SizeBounds& available_size) const override;
  void OnPaint(gfx::Canvas* canvas) override;

 private:
  const Type type_;
  const int command_;
  const std::u16string title_;
  const bool checked_;
  base::RepeatingClosure on_activated_;
  bool pressed_ = false;
};

}  // namespace views

#endif  // UI_VIEWS_CONTROLS_MENU_MENU_ITEM_VIEW_H_
