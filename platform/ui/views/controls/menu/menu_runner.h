#ifndef UI_VIEWS_CONTROLS_MENU_MENU_RUNNER_H_
#define UI_VIEWS_CONTROLS_MENU_MENU_RUNNER_H_

#include <stdint.h>

#include <memory>
#include <optional>

#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "base/time/time.h"
#include "ui/base/mojom/menu_source_type.mojom-forward.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/gfx/native_widget_types.h"
#include "ui/views/controls/menu/menu_types.h"

namespace ui {
class MenuModel;
}

namespace views {

class MenuButtonController;
class Widget;

// Shows a menu for a model. RunMenuAt returns at once and the menu stays
// open until the user chooses an item (the model's ActivatedAt runs, then
// its MenuWillClose and the closed callback) or dismisses it (MenuWillClose
// and the closed callback only). Destroying the runner closes a menu it
// still shows, telling nobody: the model may already be gone.
//
// The menu is drawn as the platform draws it: a menu widget (type
// TYPE_MENU, a child of |parent|) at the anchor, holding a column of
// MenuItemView rows. A click on a row chooses its item, or opens its
// submenu in a second menu widget beside the row; Escape in a menu widget
// dismisses the menu. Tests may also play the user through the "ForTesting"
// calls, from a run hook or later.
class MenuRunner {
 public:
  enum RunTypes {
    NO_FLAGS = 0,
    // The labels have mnemonics.
    HAS_MNEMONICS = 1 << 0,
    IS_NESTED = 1 << 1,
    FOR_DROP = 1 << 2,
    // A context menu (right click).
    CONTEXT_MENU = 1 << 3,
    COMBOBOX = 1 << 4,
  };

  // What RunMenuAt was given.
  struct RunArgs {
    Widget* parent = nullptr;
    MenuButtonController* button_controller = nullptr;
    gfx::Rect anchor_bounds;
    MenuAnchorPosition anchor = MenuAnchorPosition::kTopLeft;
    ui::mojom::MenuSourceType source_type = ui::mojom::MenuSourceType::kNone;
  };

  using RunHook = base::RepeatingCallback<void(MenuRunner* runner)>;

  // |menu_model| must outlive the menu's run.
  MenuRunner(ui::MenuModel* menu_model,
             int32_t run_types,
             base::RepeatingClosure on_menu_closed_callback = base::RepeatingClosure());
  MenuRunner(const MenuRunner&) = delete;
  MenuRunner& operator=(const MenuRunner&) = delete;
  ~MenuRunner();

  void RunMenuAt(Widget* parent,
                 MenuButtonController* button_controller,
                 const gfx::Rect& bounds,
                 MenuAnchorPosition anchor,
                 ui::mojom::MenuSourceType source_type,
                 gfx::NativeView native_view_for_gestures = nullptr);
  bool IsRunning() const { return running_; }
  // Closes the menu as a dismissal would.
  void Cancel();
  base::TimeTicks closing_event_time() const { return closing_event_time_; }
  int32_t run_types() const { return run_types_; }

  // Test seams ---------------------------------------------------------------

  // Runs for every menu that opens, right after it opened. A null hook
  // removes it.
  static void SetRunHookForTesting(RunHook hook);
  // The most recently opened menu that is still open, or null.
  static MenuRunner* GetOpenMenuRunnerForTesting();
  // Chooses the visible, enabled item |command_id| in the menu or one of its
  // submenus, as a click on it would. Returns false, leaving the menu open,
  // when there is no such item or the menu is not open.
  bool SelectCommandForTesting(int command_id, int event_flags = 0);
  // Closes the menu as Escape or a click outside would.
  void DismissForTesting();
  ui::MenuModel* GetModelForTesting() const { return model_; }
  const std::optional<RunArgs>& last_run_args_for_testing() const { return last_run_args_; }

 private:
  void Close(bool notify);
  // The model's item at |index| was chosen: the menu closes, then the item
  // runs.
  void Accept(ui::MenuModel* model, size_t index, int event_flags);
  void OnRowActivated(ui::MenuModel* model, size_t index);
  // |model| is the menu's or its open submenu's.
  bool IsShownModel(const ui::MenuModel* model) const;
  // A shown widget of rows for |model|, a child of |parent|, placed by
  // |anchor| at |anchor_bounds| and kept inside |area| (screen coordinates).
  std::unique_ptr<Widget> BuildMenuWidget(ui::MenuModel* model,
                                          Widget* parent,
                                          const gfx::Rect& area,
                                          const gfx::Rect& anchor_bounds,
                                          MenuAnchorPosition anchor);
  // Shows the submenu of the model's item at |index| beside its row.
  void OpenSubmenu(ui::MenuModel* model, size_t index);
  void DestroyMenuWidgets();

  ui::MenuModel* const model_;
  // The model may die first (owners often declare it before the runner).
  base::WeakPtr<ui::MenuModel> model_weak_;
  const int32_t run_types_;
  base::RepeatingClosure on_menu_closed_callback_;
  bool running_ = false;
  base::TimeTicks closing_event_time_;
  std::optional<RunArgs> last_run_args_;
  // The shown menu, and the submenu open beside it, if any.
  std::unique_ptr<Widget> menu_widget_;
  std::unique_ptr<Widget> submenu_widget_;
  base::WeakPtr<ui::MenuModel> submenu_model_weak_;
  base::WeakPtrFactory<MenuRunner> weak_factory_{this};
};

}  // namespace views

#endif  // UI_VIEWS_CONTROLS_MENU_MENU_RUNNER_H_
