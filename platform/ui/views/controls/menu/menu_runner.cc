/*
 * Shows a menu model as a popup widget of rows, with at most one submenu widget beside it.
 * RunMenuAt() registers the runner as open, tells the model and builds the widget. A row's closure
 * leads to OnRowActivated() and Accept(), or to OpenSubmenu(), and Escape leads to Cancel().
 * Closing clears running_, unregisters the runner and destroys the widgets before the model or
 * owner is told. RunMenuAt(), Close() and Accept() hold a weak pointer to the runner across such
 * calls, since these can delete it.
 */
#include "ui/views/controls/menu/menu_runner.h"

#include <algorithm>
#include <vector>

#include "base/functional/bind.h"
#include "base/no_destructor.h"
#include "ui/base/models/menu_model.h"
#include "ui/events/event.h"
#include "ui/gfx/canvas.h"
#include "ui/views/background.h"
#include "ui/views/border.h"
#include "ui/views/controls/menu/menu_item_view.h"
#include "ui/views/widget/widget.h"

namespace views {
namespace {

MenuRunner::RunHook& CurrentRunHook() {
  static base::NoDestructor<MenuRunner::RunHook> hook;
  return *hook;
}

// Runners with a menu open, in the order they opened, so the back is the most recent. The pointers
// are not owned; a runner must be taken out with ForgetOpenRunner() before it goes away.
std::vector<MenuRunner*>& OpenRunners() {
  static base::NoDestructor<std::vector<MenuRunner*>> runners;
  return *runners;
}

void ForgetOpenRunner(MenuRunner* runner) {
  auto& runners = OpenRunners();
  runners.erase(std::remove(runners.begin(), runners.end(), runner), runners.end());
}

constexpr int kMenuVerticalPadding = 4;
constexpr SkColor kMenuBackgroundColor = 0xFFFFFFFF;
constexpr SkColor kMenuBorderColor = 0xFFC4C4C4;

// The contents of a menu widget: the rows one under another, all as wide as
// the widest, on the menu's background; Escape dismisses the menu.
class MenuContentsView : public View {
 public:
  explicit MenuContentsView(base::RepeatingClosure on_escape) : on_escape_(std::move(on_escape)) {
    SetBackground(CreateSolidBackground(kMenuBackgroundColor));
    // The one-pixel insets keep the rows clear of the frame drawn in OnPaint().
    SetBorder(CreateEmptyBorder(1));
  }

  // View:
  bool OnKeyPressed(const ui::KeyEvent& event) override {
    if (event.key_code() != ui::VKEY_ESCAPE)
      return false;
    // A copy: dismissing deletes this view.
    base::RepeatingClosure escape = on_escape_;
    escape.Run();
    return true;
  }

 protected:
  // Rows 160 and 200 wide, each 24 high, give 200 + 2 = 202 by 48 + 2 + 8 = 58: the widest row,
  // the summed heights, the border and the padding at top and bottom.
  gfx::Size CalculatePreferredSize(const SizeBounds& available_size) const override {
    int width = 0;
    int height = 0;
    for (const View* row : children()) {
      const gfx::Size size = row->GetPreferredSize();
      width = std::max(width, size.width());
      height += size.height();
    }
    const gfx::Insets insets = GetInsets();
    return gfx::Size(width + insets.width(), height + insets.height() + 2 * kMenuVerticalPadding);
  }

  void OnPaint(gfx::Canvas* canvas) override {
    View::OnPaint(canvas);
    // A one-pixel frame in the border's room.
    canvas->FillRect(gfx::Rect(0, 0, width(), 1), kMenuBorderColor);
    canvas->FillRect(gfx::Rect(0, height() - 1, width(), 1), kMenuBorderColor);
    canvas->FillRect(gfx::Rect(0, 0, 1, height()), kMenuBorderColor);
    canvas->FillRect(gfx::Rect(width() - 1, 0, 1, height()), kMenuBorderColor);
  }

  void Layout() override {
    const gfx::Rect contents = GetContentsBounds();
    // The first row starts at 1 + 4 = 5; this offset must agree with the room counted in
    // CalculatePreferredSize().
    int y = contents.y() + kMenuVerticalPadding;
    for (View* row : children()) {
      const int height = row->GetPreferredSize().height();
      row->SetBounds(contents.x(), y, contents.width(), height);
      y += height;
    }
  }

 private:
  base::RepeatingClosure on_escape_;
};

MenuItemView::Type RowType(const ui::MenuModel& model, size_t index) {
  switch (model.GetTypeAt(index)) {
    case ui::MenuModel::TYPE_CHECK:
      return MenuItemView::Type::kCheckbox;
    case ui::MenuModel::TYPE_SEPARATOR:
      return MenuItemView::Type::kSeparator;
    case ui::MenuModel::TYPE_SUBMENU:
      return MenuItemView::Type::kSubMenu;
    case ui::MenuModel::TYPE_COMMAND:
      break;
  }
  return MenuItemView::Type::kNormal;
}

// Where a menu of |size| opens for |anchor| at |anchor_bounds|.
gfx::Point MenuOrigin(const gfx::Rect& anchor_bounds,
                      MenuAnchorPosition anchor,
                      const gfx::Size& size) {
  // For an anchor at (100, 50) sized 40 by 20 and a 160 by 60 menu, kTopRight gives (140 - 160,
  // 70) = (-20, 70) and kBottomCenter gives (100 - 60, 50 - 60) = (40, -10). KeepInside() corrects
  // such positions later.
  switch (anchor) {
    case MenuAnchorPosition::kTopRight:
      return gfx::Point(anchor_bounds.right() - size.width(), anchor_bounds.bottom());
    case MenuAnchorPosition::kBottomCenter:
    case MenuAnchorPosition::kBubbleTopLeft:
    case MenuAnchorPosition::kBubbleTopRight:
      return gfx::Point(anchor_bounds.x() + (anchor_bounds.width() - size.width()) / 2,
                        anchor_bounds.y() - size.height());
    case MenuAnchorPosition::kBubbleLeft:
      return gfx::Point(anchor_bounds.x() - size.width(), anchor_bounds.y());
    case MenuAnchorPosition::kBubbleRight:
      return gfx::Point(anchor_bounds.right(), anchor_bounds.y());
    case MenuAnchorPosition::kTopLeft:
    case MenuAnchorPosition::kBubbleBottomLeft:
    case MenuAnchorPosition::kBubbleBottomRight:
    case MenuAnchorPosition::kNone:
      break;
  }
  return gfx::Point(anchor_bounds.x(), anchor_bounds.bottom());
}

// The stand-in's screen is the window: a menu is moved, not cut, to stay
// inside it, as the platform keeps menus on the display.
gfx::Rect KeepInside(gfx::Rect menu, const gfx::Rect& area) {
  if (area.IsEmpty())
    return menu;
  // In an area from 0 to 800, a 160-wide menu at 700 moves to min(700, 640) = 640. The outer max
  // wins when the menu is larger than the area, so its left and top edges stay inside.
  const int x = std::max(area.x(), std::min(menu.x(), area.right() - menu.width()));
  const int y = std::max(area.y(), std::min(menu.y(), area.bottom() - menu.height()));
  return gfx::Rect(x, y, menu.width(), menu.height());
}

}  // namespace

MenuRunner::MenuRunner(ui::MenuModel* menu_model,
                       int32_t run_types,
                       base::RepeatingClosure on_menu_closed_callback)
    : model_(menu_model),
      model_weak_(menu_model ? menu_model->AsWeakPtr() : nullptr),
      run_types_(run_types),
      on_menu_closed_callback_(std::move(on_menu_closed_callback)) {}

// Neither the model nor the closed callback is told here; the runner only leaves the open list and
// drops its widgets.
MenuRunner::~MenuRunner() {
  if (running_) {
    running_ = false;
    ForgetOpenRunner(this);
  }
  DestroyMenuWidgets();
}

void MenuRunner::RunMenuAt(Widget* parent,
                           MenuButtonController* button_controller,
                           const gfx::Rect& bounds,
                           MenuAnchorPosition anchor,
                           ui::mojom::MenuSourceType source_type,
                           gfx::NativeView native_view_for_gestures) {
  // A second call while a menu is open does nothing, and so does a call with a null or already
  // destroyed model.
  if (running_ || !model_weak_)
    return;
  last_run_args_ = RunArgs{parent, button_controller, bounds, anchor, source_type};
  running_ = true;
  OpenRunners().push_back(this);
  // MenuWillShow() may delete this runner or cancel the menu, so both are checked before a widget
  // is built.
  base::WeakPtr<MenuRunner> self = weak_factory_.GetWeakPtr();
  model_->MenuWillShow();
  if (!self || !running_)
    return;
  menu_widget_ = BuildMenuWidget(
      model_, parent, parent ? parent->GetWindowBoundsInScreen() : gfx::Rect(), bounds, anchor);
  if (CurrentRunHook())
    CurrentRunHook().Run(this);
}

void MenuRunner::Cancel() {
  Close(/*notify=*/true);
}

void MenuRunner::Close(bool notify) {
  if (!running_)
    return;
  // Cleared first, so that a nested Close() returns at the check above instead of notifying twice.
  running_ = false;
  ForgetOpenRunner(this);
  closing_event_time_ = base::TimeTicks::Now();
  DestroyMenuWidgets();
  if (!notify)
    return;
  // MenuWillClose() may delete the runner, and on_menu_closed_callback_ with it, so self is
  // checked before the member is read.
  base::WeakPtr<MenuRunner> self = weak_factory_.GetWeakPtr();
  if (model_weak_)
    model_weak_->MenuWillClose();
  if (self && on_menu_closed_callback_)
    on_menu_closed_callback_.Run();
}

// static
void MenuRunner::SetRunHookForTesting(RunHook hook) {
  CurrentRunHook() = std::move(hook);
}

// static
MenuRunner* MenuRunner::GetOpenMenuRunnerForTesting() {
  auto& runners = OpenRunners();
  return runners.empty() ? nullptr : runners.back();
}

bool MenuRunner::SelectCommandForTesting(int command_id, int event_flags) {
  if (!running_ || !model_weak_)
    return false;
  // The lookup may point this local at the submenu that holds the command; the index then belongs
  // to that model, not to model_.
  ui::MenuModel* model = model_;
  const std::optional<size_t> index =
      ui::MenuModel::GetModelAndIndexForCommandId(command_id, &model);
  if (!index || model->GetTypeAt(*index) == ui::MenuModel::TYPE_SUBMENU ||
      !model->IsVisibleAt(*index) || !model->IsEnabledAt(*index)) {
    return false;
  }
  Accept(model, *index, event_flags);
  return true;
}

// Unlike Close(), this runs the command between the teardown and the notifications. If the command
// deletes the runner, neither the root model nor the owner is told.
void MenuRunner::Accept(ui::MenuModel* model, size_t index, int event_flags) {
  // The menu closes before the command runs; the command may delete the
  // runner or the models.
  running_ = false;
  ForgetOpenRunner(this);
  closing_event_time_ = base::TimeTicks::Now();
  DestroyMenuWidgets();
  base::WeakPtr<MenuRunner> self = weak_factory_.GetWeakPtr();
  base::WeakPtr<ui::MenuModel> root = model_weak_;
  model->ActivatedAt(index, event_flags);
  if (!self)
    return;
  if (root)
    root->MenuWillClose();
  if (self && on_menu_closed_callback_)
    on_menu_closed_callback_.Run();
}

// Compares addresses without dereferencing the argument, so OnRowActivated() can call it before
// touching a model that was bound earlier into a row's closure.
bool MenuRunner::IsShownModel(const ui::MenuModel* model) const {
  return model && (model == model_weak_.get() || model == submenu_model_weak_.get());
}

void MenuRunner::OnRowActivated(ui::MenuModel* model, size_t index) {
  if (!running_ || !IsShownModel(model) || index >= model->GetItemCount() ||
      !model->IsEnabledAt(index)) {
    return;
  }
  Accept(model, index, ui::EF_LEFT_MOUSE_BUTTON);
}

std::unique_ptr<Widget> MenuRunner::BuildMenuWidget(ui::MenuModel* model,
                                                    Widget* parent,
                                                    const gfx::Rect& area,
                                                    const gfx::Rect& anchor_bounds,
                                                    MenuAnchorPosition anchor) {
  auto contents = std::make_unique<MenuContentsView>(
      base::BindRepeating(&MenuRunner::Cancel, weak_factory_.GetWeakPtr()));
  // Hidden items get no row, but closures carry the model index, not the row's position: with item
  // 0 hidden, the first row still activates index 1.
  for (size_t i = 0; i < model->GetItemCount(); ++i) {
    if (!model->IsVisibleAt(i))
      continue;
    const MenuItemView::Type type = RowType(*model, i);
    // A separator keeps a null closure. The others bind a weak pointer, so running one after the
    // runner is gone does nothing.
    base::RepeatingClosure activate;
    if (type == MenuItemView::Type::kSubMenu) {
      activate =
          base::BindRepeating(&MenuRunner::OpenSubmenu, weak_factory_.GetWeakPtr(), model, i);
    } else if (type != MenuItemView::Type::kSeparator) {
      activate =
          base::BindRepeating(&MenuRunner::OnRowActivated, weak_factory_.GetWeakPtr(), model, i);
    }
    MenuItemView* row = contents->AddChildView(std::make_unique<MenuItemView>(
        type, model->GetCommandIdAt(i), model->GetLabelAt(i),
        type == MenuItemView::Type::kCheckbox && model->IsItemCheckedAt(i), std::move(activate)));
    row->SetEnabled(type == MenuItemView::Type::kSeparator || model->IsEnabledAt(i));
  }
  const gfx::Size size = contents->GetPreferredSize();
  Widget::InitParams params(Widget::InitParams::CLIENT_OWNS_WIDGET, Widget::InitParams::TYPE_MENU);
  params.parent = parent ? parent->GetNativeView() : nullptr;
  params.activatable = Widget::InitParams::Activatable::kNo;
  params.bounds = KeepInside(gfx::Rect(MenuOrigin(anchor_bounds, anchor, size), size), area);
  params.name = "MenuHost";
  auto widget = std::make_unique<Widget>(std::move(params));
  widget->SetContentsView(std::move(contents));
  widget->Show();
  return widget;
}

// Opens the submenu of an item of the root model, replacing one already showing. The row is found
// by type and command id, since its position differs from the index when items are hidden.
void MenuRunner::OpenSubmenu(ui::MenuModel* model, size_t index) {
  if (!running_ || model != model_weak_.get() || !model || !menu_widget_ ||
      index >= model->GetItemCount() || !model->IsEnabledAt(index)) {
    return;
  }
  ui::MenuModel* submenu = model->GetSubmenuModelAt(index);
  if (!submenu)
    return;
  // The submenu's row in the shown menu.
  const View* row = nullptr;
  for (const View* child : menu_widget_->GetContentsView()->children()) {
    // The cast holds because BuildMenuWidget() puts only MenuItemView rows in the contents.
    const auto* item = static_cast<const MenuItemView*>(child);
    if (item->GetType() == MenuItemView::Type::kSubMenu &&
        item->GetCommand() == model->GetCommandIdAt(index)) {
      row = item;
    }
  }
  if (!row)
    return;
  submenu_widget_.reset();
  submenu_model_weak_ = submenu->AsWeakPtr();
  submenu->MenuWillShow();
  if (!running_ || !menu_widget_ || !submenu_model_weak_)
    return;
  const gfx::Rect menu_bounds = menu_widget_->GetWindowBoundsInScreen();
  const gfx::Rect row_bounds = row->GetBoundsInScreen();
  Widget* window = menu_widget_->parent();
  const gfx::Rect area = window ? window->GetWindowBoundsInScreen() : gfx::Rect();
  // Beside the row, right of the menu; left of it where the right has no
  // room, as the platform flips a submenu at the display's edge.
  submenu_widget_ = BuildMenuWidget(submenu, menu_widget_.get(), gfx::Rect(),
                                    gfx::Rect(menu_bounds.right(), row_bounds.y(), 0, 0),
                                    MenuAnchorPosition::kTopLeft);
  // The submenu was built with an empty area, so it has not been shifted and an overflow still
  // shows here. With the window's right edge at 400, a menu from 200 to 360 and a submenu 160
  // wide, 360 + 160 = 520 overflows, so it moves to 200 - 160 = 40.
  gfx::Rect bounds = submenu_widget_->GetWindowBoundsInScreen();
  if (!area.IsEmpty() && bounds.right() > area.right())
    bounds =
        gfx::Rect(menu_bounds.x() - bounds.width(), bounds.y(), bounds.width(), bounds.height());
  // Applied after the flip, which can itself run past the left edge; it also keeps the submenu
  // from running off the bottom.
  submenu_widget_->SetBounds(KeepInside(bounds, area));
}

void MenuRunner::DestroyMenuWidgets() {
  // The submenu goes first, because its widget was created with the menu widget as its parent.
  submenu_widget_.reset();
  submenu_model_weak_ = nullptr;
  menu_widget_.reset();
}

void MenuRunner::DismissForTesting() {
  Close(/*notify=*/true);
}

}  // namespace views
