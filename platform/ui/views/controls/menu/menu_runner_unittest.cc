/*
 * Drives MenuRunner with small SimpleMenuModel menus and checks what it reports, what it draws and
 * what state it ends in. A recording delegate turns the models' callbacks into strings in the
 * order they arrive, so a test compares one whole sequence. The first fixture opens menus without
 * a parent widget and plays the user through the ForTesting calls. The second opens them over a
 * white window, finds the menu widgets among its children, acts on their rows and reads pixels
 * from painted bitmaps.
 */
#include "ui/views/controls/menu/menu_runner.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/strings/utf_string_conversions.h"
#include "base/test/task_environment.h"
#include "ui/accessibility/ax_action_data.h"
#include "ui/base/models/simple_menu_model.h"
#include "ui/events/event.h"
#include "ui/views/background.h"
#include "ui/views/controls/menu/menu_item_view.h"
#include "ui/views/widget/widget.h"
#include "ui/views/widget/widget_screenshot.h"

namespace views {
namespace {

// Logs callbacks from whichever model it serves. A menu and its submenu share one recorder here,
// so the entries keep one common order but do not say which model sent them.
class Recorder : public ui::SimpleMenuModel::Delegate {
 public:
  bool IsCommandIdEnabled(int command_id) const override { return command_id != 2; }
  void ExecuteCommand(int command_id, int event_flags) override {
    events.push_back("execute:" + std::to_string(command_id));
    // The event is recorded first, so it is kept even when on_execute destroys the runner. An
    // unset std::function must not be called, hence the check.
    if (on_execute)
      on_execute();
  }
  void MenuWillShow(ui::SimpleMenuModel* source) override { events.push_back("show"); }
  void MenuClosed(ui::SimpleMenuModel* source) override { events.push_back("closed"); }

  std::vector<std::string> events;
  std::function<void()> on_execute;
};

class MenuRunnerTest : public testing::Test {
 protected:
  MenuRunnerTest() {
    model_.AddItem(1, u"One");
    model_.AddItem(2, u"Two");
    submenu_.AddItem(11, u"Eleven");
    model_.AddSubMenu(10, u"More", &submenu_);
  }
  // The hook is static and would otherwise stay set for menus opened by later tests in the same
  // process.
  ~MenuRunnerTest() override { MenuRunner::SetRunHookForTesting(MenuRunner::RunHook()); }

  void Run(MenuRunner* runner) {
    runner->RunMenuAt(nullptr, nullptr, gfx::Rect(5, 6, 0, 0), MenuAnchorPosition::kTopLeft,
                      ui::mojom::MenuSourceType::kMouse);
  }

  base::test::TaskEnvironment task_environment_;
  Recorder recorder_;
  ui::SimpleMenuModel model_{&recorder_};
  ui::SimpleMenuModel submenu_{&recorder_};
};

TEST_F(MenuRunnerTest, StaysOpenUntilTheUserActs) {
  int closed = 0;
  MenuRunner runner(&model_, MenuRunner::CONTEXT_MENU,
                    base::BindRepeating([](int* c) { ++*c; }, &closed));
  Run(&runner);
  EXPECT_TRUE(runner.IsRunning());
  EXPECT_EQ(&runner, MenuRunner::GetOpenMenuRunnerForTesting());
  ASSERT_TRUE(runner.last_run_args_for_testing());
  EXPECT_EQ(gfx::Rect(5, 6, 0, 0), runner.last_run_args_for_testing()->anchor_bounds);
  EXPECT_EQ(ui::mojom::MenuSourceType::kMouse, runner.last_run_args_for_testing()->source_type);

  // A disabled item and a submenu item cannot be chosen.
  EXPECT_FALSE(runner.SelectCommandForTesting(2));
  EXPECT_FALSE(runner.SelectCommandForTesting(10));
  EXPECT_FALSE(runner.SelectCommandForTesting(99));
  EXPECT_TRUE(runner.IsRunning());

  // Item 11 sits in the submenu, which was never opened. It can be chosen all the same, and the
  // single show entry below confirms that the submenu was not shown on the way.
  EXPECT_TRUE(runner.SelectCommandForTesting(11));
  EXPECT_FALSE(runner.IsRunning());
  EXPECT_EQ(nullptr, MenuRunner::GetOpenMenuRunnerForTesting());
  EXPECT_EQ((std::vector<std::string>{"show", "execute:11", "closed"}), recorder_.events);
  EXPECT_EQ(1, closed);
  EXPECT_FALSE(runner.SelectCommandForTesting(1));
}

// No callback is passed here, so a dismissal must also cope with the default null closure.
TEST_F(MenuRunnerTest, DismissingRunsNoCommand) {
  MenuRunner runner(&model_, MenuRunner::HAS_MNEMONICS);
  Run(&runner);
  runner.DismissForTesting();
  EXPECT_FALSE(runner.IsRunning());
  EXPECT_EQ((std::vector<std::string>{"show", "closed"}), recorder_.events);
}

TEST_F(MenuRunnerTest, DestroyingTheRunnerClosesTheMenuQuietly) {
  auto runner = std::make_unique<MenuRunner>(&model_, MenuRunner::HAS_MNEMONICS);
  Run(runner.get());
  runner.reset();
  EXPECT_EQ(nullptr, MenuRunner::GetOpenMenuRunnerForTesting());
  EXPECT_EQ((std::vector<std::string>{"show"}), recorder_.events);
}

// The model dies while its menu is open. Choosing then finds no item and dismissing sends no
// closed event, so the log ends at show.
TEST_F(MenuRunnerTest, ModelDestroyedBeforeTheRunnerIsNotTouched) {
  auto model = std::make_unique<ui::SimpleMenuModel>(&recorder_);
  model->AddItem(1, u"One");
  auto runner = std::make_unique<MenuRunner>(model.get(), MenuRunner::HAS_MNEMONICS);
  Run(runner.get());
  model.reset();
  EXPECT_FALSE(runner->SelectCommandForTesting(1));
  runner->DismissForTesting();
  runner.reset();
  EXPECT_EQ((std::vector<std::string>{"show"}), recorder_.events);
}

// The hook runs inside RunMenuAt, so the item is chosen and the menu closed before Run returns.
TEST_F(MenuRunnerTest, HookActsAsTheUserWhenTheMenuOpens) {
  MenuRunner::SetRunHookForTesting(base::BindRepeating(
      [](MenuRunner* runner) { EXPECT_TRUE(runner->SelectCommandForTesting(1)); }));
  MenuRunner runner(&model_, MenuRunner::HAS_MNEMONICS);
  Run(&runner);
  EXPECT_FALSE(runner.IsRunning());
  EXPECT_EQ((std::vector<std::string>{"show", "execute:1", "closed"}), recorder_.events);
}

TEST_F(MenuRunnerTest, CommandMayDeleteTheRunner) {
  auto runner = std::make_unique<MenuRunner>(&model_, MenuRunner::HAS_MNEMONICS);
  // The lambda empties runner while SelectCommandForTesting is still on the stack. That call must
  // still return true once its object is gone, and no closed entry follows because the runner died
  // before notifying the model.
  recorder_.on_execute = [&runner] { runner.reset(); };
  Run(runner.get());
  EXPECT_TRUE(runner->SelectCommandForTesting(1));
  EXPECT_FALSE(runner);
  EXPECT_EQ((std::vector<std::string>{"show", "execute:1"}), recorder_.events);
}

}  // namespace
}  // namespace views

// The menu as the user sees it: drawn over its window, rows pressed as a
// click (or assistive technology's default action) presses them.

namespace views {
namespace {

class CheckingRecorder : public Recorder {
 public:
  bool IsCommandIdChecked(int command_id) const override { return command_id == 3; }
};

// The darkest channel of the pixels in |rect|.
unsigned DarkestChannel(const SkBitmap& bitmap, const gfx::Rect& rect) {
  // Starting at white makes an empty rectangle read as 0xFF. A colour counts by its lowest
  // channel: (0x20, 0x80, 0xFF) gives 0x20, and pure red gives 0.
  unsigned darkest = 0xFF;
  for (int y = rect.y(); y < rect.bottom(); ++y) {
    for (int x = rect.x(); x < rect.right(); ++x) {
      const SkColor c = bitmap.getColor(x, y);
      darkest = std::min({darkest, SkColorGetR(c), SkColorGetG(c), SkColorGetB(c)});
    }
  }
  return darkest;
}

// Opens menus over a 400 by 300 window whose screen bounds run from (100, 50) to (500, 350). Rows
// come out in model order: 0 One, 1 Checked, 2 the separator, 3 Two, which is disabled, and 4
// More. The tests address rows by these indexes, so an item inserted in the constructor shifts
// them.
class DrawnMenuTest : public testing::Test {
 protected:
  DrawnMenuTest() {
    model_.AddItem(1, u"One");
    model_.AddCheckItem(3, u"Checked");
    model_.AddSeparator(ui::NORMAL_SEPARATOR);
    model_.AddItem(2, u"Two");
    model_.AddSubMenu(10, u"More", &submenu_);
    submenu_.AddItem(11, u"Eleven");
    Widget::InitParams params(Widget::InitParams::CLIENT_OWNS_WIDGET);
    params.bounds = gfx::Rect(100, 50, 400, 300);
    window_ = std::make_unique<Widget>(std::move(params));
    window_->SetContentsView(std::make_unique<View>())
        ->SetBackground(CreateSolidBackground(SK_ColorWHITE));
    window_->Show();
  }

  // Opens the menu below a 30 by 20 anchor at (120, 60).
  void Open() {
    runner_.RunMenuAt(window_.get(), nullptr, gfx::Rect(120, 60, 30, 20),
                      MenuAnchorPosition::kTopLeft, ui::mojom::MenuSourceType::kMouse);
  }

  // Looks only at direct children. A submenu widget is a child of the menu widget, so pass the
  // menu to find it and the window to find the menu itself.
  std::vector<Widget*> MenuWidgets(Widget* parent) {
    std::vector<Widget*> menus;
    for (Widget* child : parent->child_widgets()) {
      if (child->type() == Widget::InitParams::TYPE_MENU && child->IsVisible())
        menus.push_back(child);
    }
    return menus;
  }

  // The cast is unchecked and relies on each child of the contents view being a MenuItemView,
  // separators included.
  std::vector<MenuItemView*> Rows(Widget* menu) {
    std::vector<MenuItemView*> rows;
    for (View* child : menu->GetContentsView()->children())
      rows.push_back(static_cast<MenuItemView*>(child));
    return rows;
  }

  static void Click(View* view) {
    ui::AXActionData action;
    action.action = ax::mojom::Action::kDoDefault;
    view->HandleAccessibleAction(action);
  }

  base::test::TaskEnvironment task_environment_;
  CheckingRecorder recorder_;
  ui::SimpleMenuModel model_{&recorder_};
  ui::SimpleMenuModel submenu_{&recorder_};
  std::unique_ptr<Widget> window_;
  // Declared last so that it is destroyed first, while the window and the models it refers to
  // still exist.
  MenuRunner runner_{&model_, MenuRunner::HAS_MNEMONICS};
};

TEST_F(DrawnMenuTest, OpenMenuPaintsItsRowsOverTheWindowAtTheAnchor) {
  const SkBitmap before = PaintWidgetToBitmap(window_.get());
  Open();
  const std::vector<Widget*> menus = MenuWidgets(window_.get());
  ASSERT_EQ(1u, menus.size());
  const gfx::Rect menu_bounds = menus[0]->GetWindowBoundsInScreen();
  EXPECT_EQ(gfx::Point(120, 80), menu_bounds.origin());

  std::vector<std::string> rows;
  for (MenuItemView* row : Rows(menus[0])) {
    std::string text = base::UTF16ToUTF8(row->title());
    if (row->GetType() == MenuItemView::Type::kSeparator)
      text = "---";
    if (row->IsChecked())
      text = "[x] " + text;
    if (!row->GetEnabled())
      text += " (disabled)";
    if (row->GetType() == MenuItemView::Type::kSubMenu)
      text += " >";
    rows.push_back(text);
  }
  EXPECT_EQ((std::vector<std::string>{"One", "[x] Checked", "---", "Two (disabled)", "More >"}),
            rows);

  // In the window's picture: dark text in an enabled row, only grey text in
  // the disabled one, a mark in the check column of the checked row only.
  const SkBitmap after = PaintWidgetToBitmap(window_.get());
  // Row bounds are in screen coordinates, but the bitmap starts at the window's corner. The window
  // is at (100, 50), so a row at (120, 80) is looked up at (20, 30).
  const gfx::Vector2d to_window(-window_->GetWindowBoundsInScreen().x(),
                                -window_->GetWindowBoundsInScreen().y());
  auto in_window = [&](MenuItemView* row, int x, int width) {
    gfx::Rect rect = row->GetBoundsInScreen();
    return gfx::Rect(rect.x() + to_window.x() + x, rect.y() + to_window.y(), width, rect.height());
  };
  const std::vector<MenuItemView*> row_views = Rows(menus[0]);
  const int label_x = MenuItemView::kLabelStart;
  EXPECT_LT(DarkestChannel(after, in_window(row_views[0], label_x, 40)), 0x60u);
  const unsigned disabled = DarkestChannel(after, in_window(row_views[3], label_x, 40));
  // Below 0xF0 something was drawn, and at 0x90 or above it is clearly lighter than enabled text,
  // which has to reach below 0x60.
  EXPECT_GE(disabled, 0x90u);
  EXPECT_LT(disabled, 0xF0u);
  EXPECT_LT(DarkestChannel(after, in_window(row_views[1], 0, label_x)), 0x60u);
  EXPECT_EQ(0xFFu, DarkestChannel(after, in_window(row_views[0], 2, label_x - 4)));
  // The window under the menu was white before it opened.
  EXPECT_EQ(0xFFu, DarkestChannel(before, in_window(row_views[0], label_x, 40)));

  runner_.Cancel();
  EXPECT_TRUE(MenuWidgets(window_.get()).empty());
  // menu_bounds was copied while the menu was open, so the closed widget is not asked for its
  // position. White here means the menu is no longer painted.
  EXPECT_EQ(0xFFu, DarkestChannel(PaintWidgetToBitmap(window_.get()),
                                  gfx::Rect(menu_bounds.x() + to_window.x(),
                                            menu_bounds.y() + to_window.y(), 60, 40)));
}

TEST_F(DrawnMenuTest, ClickingARowChoosesItsItemAndClosesTheMenu) {
  Open();
  Click(Rows(MenuWidgets(window_.get())[0])[0]);
  EXPECT_EQ((std::vector<std::string>{"show", "execute:1", "closed"}), recorder_.events);
  EXPECT_FALSE(runner_.IsRunning());
  EXPECT_TRUE(MenuWidgets(window_.get()).empty());
}

TEST_F(DrawnMenuTest, DisabledRowsAndSeparatorsChooseNothing) {
  Open();
  const std::vector<MenuItemView*> rows = Rows(MenuWidgets(window_.get())[0]);
  Click(rows[3]);
  Click(rows[2]);
  EXPECT_EQ((std::vector<std::string>{"show"}), recorder_.events);
  EXPECT_TRUE(runner_.IsRunning());
}

TEST_F(DrawnMenuTest, SubmenuRowOpensTheSubmenuBesideTheMenu) {
  Open();
  Widget* menu = MenuWidgets(window_.get())[0];
  Click(Rows(menu)[4]);
  const std::vector<Widget*> submenus = MenuWidgets(menu);
  ASSERT_EQ(1u, submenus.size());
  EXPECT_EQ(menu->GetWindowBoundsInScreen().right(), submenus[0]->GetWindowBoundsInScreen().x());
  EXPECT_EQ(Rows(menu)[4]->GetBoundsInScreen().y(), submenus[0]->GetWindowBoundsInScreen().y());
  Click(Rows(submenus[0])[0]);
  // Both models report show when their widgets open, but closing the whole menu reports closed
  // once.
  EXPECT_EQ((std::vector<std::string>{"show", "show", "execute:11", "closed"}), recorder_.events);
  EXPECT_TRUE(MenuWidgets(window_.get()).empty());
}

TEST_F(DrawnMenuTest, EscapeDismissesWithoutChoosing) {
  Open();
  ui::KeyEvent escape(ui::EventType::kKeyPressed, ui::VKEY_ESCAPE, ui::EF_NONE);
  // The key goes straight to the menu widget, so the test does not depend on which widget has
  // focus.
  MenuWidgets(window_.get())[0]->OnKeyEvent(&escape);
  EXPECT_EQ((std::vector<std::string>{"show", "closed"}), recorder_.events);
  EXPECT_FALSE(runner_.IsRunning());
  EXPECT_TRUE(MenuWidgets(window_.get()).empty());
}

TEST_F(DrawnMenuTest, MenuAtTheWindowsEdgeMovesInside) {
  // The window ends at (500, 350), which leaves 10 by 10 pixels past this anchor. Five rows do not
  // fit there, so the menu has to shift to stay inside.
  runner_.RunMenuAt(window_.get(), nullptr, gfx::Rect(490, 340, 0, 0), MenuAnchorPosition::kTopLeft,
                    ui::mojom::MenuSourceType::kMouse);
  const gfx::Rect menu = MenuWidgets(window_.get())[0]->GetWindowBoundsInScreen();
  EXPECT_TRUE(window_->GetWindowBoundsInScreen().Contains(menu)) << menu.ToString();
}

}  // namespace
}  // namespace views
