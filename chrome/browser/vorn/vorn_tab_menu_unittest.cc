#include "chrome/browser/vorn/vorn_tab_menu.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/strings/utf_string_conversions.h"
#include "base/time/time.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_command_controller.h"
#include "chrome/browser/vorn/test/tab_menu_test_base.h"
#include "chrome/browser/vorn/vorn_workspace_prefs.h"
#include "chrome/test/base/testing_browser_process.h"
#include "components/prefs/pref_service.h"
#include "components/vector_icons/vector_icons.h"
#include "ui/base/models/menu_model.h"
#include "ui/views/accessibility/view_accessibility.h"
#include "ui/views/controls/menu/menu_runner.h"
#include "ui/views/view_utils.h"
#include "ui/views/widget/widget.h"

// The button, its menu of browser commands and how the menu runs. The
// Workspaces submenu has its own file, and so has the hosting in the tab
// strip.

namespace vorn {
namespace {

constexpr int kFirst = TabMenuButton::kFirstWorkspaceCommand;

TEST_F(TabMenuButtonTest, ShowsTheGridIconAndTellsWhatItIs) {
  auto window = OpenWindow();
  TabMenuButton* button = ButtonOf(window.get());
  ASSERT_TRUE(button);
  // One of the window's tab-strip controls, drawn and laid out like them.
  EXPECT_TRUE(views::IsViewClass<TabStripControlButton>(button));
  EXPECT_EQ(button->browser(), BrowserOf(window.get()));
  // What a person sees, points at and hears: the grid alone, a tooltip, and
  // a name for assistive technology.
  EXPECT_EQ(&button->GetIcon(), &vector_icons::kGridViewIcon);
  EXPECT_EQ(button->GetText(), u"");
  // Rounded all round, not joined to a neighbour by a flat edge.
  EXPECT_EQ(button->fixed_flat_edge(), TabStripControlButton::Edge::kNone);
  EXPECT_EQ(button->animated_flat_edge(), TabStripControlButton::Edge::kNone);
  EXPECT_EQ(button->GetTooltipText(), u"Tabs: groups, split view, search");
  EXPECT_EQ(button->GetViewAccessibility().GetCachedName(), u"Vorn tab menu");
  // Nothing is read or built before the first press.
  EXPECT_TRUE(button->workspaces_for_testing().empty());
  EXPECT_FALSE(views::MenuRunner::GetOpenMenuRunnerForTesting());
}

TEST_F(TabMenuButtonTest, DefaultValueGivesTheEightCommandRows) {
  auto window = OpenWindow();
  TabMenuButton* button = ButtonOf(window.get());
  ASSERT_TRUE(button);
  ASSERT_EQ(local_state_.Get()->GetString(kWorkspaces), "");
  views::MenuRunner* runner = Press(button);
  ASSERT_TRUE(runner);
  EXPECT_TRUE(runner->IsRunning());
  EXPECT_EQ(Rows(MainMenu(runner)), CommandRows());
  EXPECT_EQ(CommandIds(MainMenu(runner)),
            (std::vector<int>{IDC_CREATE_NEW_TAB_GROUP, IDC_GROUP_UNGROUPED_TABS, IDC_NEW_SPLIT_TAB,
                              -1, IDC_TAB_SEARCH, IDC_RESTORE_TAB, -1, IDC_TOGGLE_VERTICAL_TABS}));
  EXPECT_FALSE(WorkspacesMenu(runner));

  // Under the button, as a menu of the button's window opened by the mouse.
  EXPECT_EQ(runner->run_types(), views::MenuRunner::HAS_MNEMONICS);
  const auto& args = runner->last_run_args_for_testing();
  ASSERT_TRUE(args);
  EXPECT_EQ(args->parent, window.get());
  EXPECT_EQ(args->button_controller, nullptr);
  EXPECT_FALSE(button->GetBoundsInScreen().IsEmpty());
  EXPECT_EQ(args->anchor_bounds, button->GetBoundsInScreen());
  EXPECT_EQ(args->anchor, views::MenuAnchorPosition::kTopLeft);
  EXPECT_EQ(args->source_type, ui::mojom::MenuSourceType::kMouse);
}

TEST_F(TabMenuButtonTest, BrowserCommandsRunInTheCurrentTab) {
  auto window = OpenWindow();
  chrome::BrowserCommandController* controller = ControllerOf(window.get());
  ASSERT_TRUE(controller);
  controller->UpdateCommandEnabled(IDC_RESTORE_TAB, true);
  const int kCommands[] = {IDC_CREATE_NEW_TAB_GROUP, IDC_GROUP_UNGROUPED_TABS,
                           IDC_NEW_SPLIT_TAB,        IDC_TAB_SEARCH,
                           IDC_RESTORE_TAB,          IDC_TOGGLE_VERTICAL_TABS};
  for (int command : kCommands) {
    SCOPED_TRACE(command);
    task_environment_.AdvanceClock(base::Milliseconds(3));
    const size_t before = controller->executed_commands_for_testing().size();
    views::MenuRunner* runner = Press(ButtonOf(window.get()));
    // Any event flags: a middle click still runs in the current tab.
    ASSERT_TRUE(runner->SelectCommandForTesting(command, /*event_flags=*/16));
    const auto& executed = controller->executed_commands_for_testing();
    ASSERT_EQ(executed.size(), before + 1);
    EXPECT_EQ(executed.back().id, command);
    EXPECT_EQ(executed.back().disposition, WindowOpenDisposition::kCurrentTab);
    EXPECT_EQ(executed.back().time_stamp, base::TimeTicks::Now());
  }
  EXPECT_EQ(RequestText(), "");
}

TEST_F(TabMenuButtonTest, DisabledBrowserCommandIsShownDisabled) {
  auto window = OpenWindow();
  chrome::BrowserCommandController* controller = ControllerOf(window.get());
  // A new window has nothing to reopen.
  ASSERT_FALSE(controller->IsCommandEnabled(IDC_RESTORE_TAB));
  WriteWorkspacesText(R"({"on":true,"list":[{"id":"a","name":"A"}]})");
  views::MenuRunner* runner = Press(ButtonOf(window.get()));
  ui::MenuModel* menu = MainMenu(runner);
  std::vector<std::string> enabled;
  for (size_t i = 0; i < menu->GetItemCount(); ++i) {
    if (menu->GetTypeAt(i) != ui::MenuModel::TYPE_SEPARATOR && menu->IsEnabledAt(i))
      enabled.push_back(base::UTF16ToUTF8(menu->GetLabelAt(i)));
  }
  EXPECT_EQ(enabled,
            (std::vector<std::string>{"New tab group", "Group open tabs", "Split view",
                                      "Search tabs", "Vertical tabs on or off", "Workspaces"}));
  for (size_t i = 0; i < WorkspacesMenu(runner)->GetItemCount(); ++i) {
    if (WorkspacesMenu(runner)->GetTypeAt(i) != ui::MenuModel::TYPE_SEPARATOR) {
      EXPECT_TRUE(WorkspacesMenu(runner)->IsEnabledAt(i)) << i;
    }
  }
  // Choosing it is not possible; the menu stays open.
  EXPECT_FALSE(runner->SelectCommandForTesting(IDC_RESTORE_TAB));
  EXPECT_TRUE(runner->IsRunning());
  EXPECT_TRUE(controller->executed_commands_for_testing().empty());

  // The open menu asks the controller each time.
  controller->UpdateCommandEnabled(IDC_NEW_SPLIT_TAB, false);
  controller->UpdateCommandEnabled(IDC_RESTORE_TAB, true);
  ui::MenuModel* holder = menu;
  const std::optional<size_t> split_index =
      ui::MenuModel::GetModelAndIndexForCommandId(IDC_NEW_SPLIT_TAB, &holder);
  ASSERT_TRUE(split_index);
  EXPECT_FALSE(holder->IsEnabledAt(*split_index));
  EXPECT_TRUE(runner->SelectCommandForTesting(IDC_RESTORE_TAB));
  ASSERT_EQ(controller->executed_commands_for_testing().size(), 1u);
}

TEST_F(TabMenuButtonTest, EnabledRuleForCommandsTheControllerDoesNotKnow) {
  auto window = OpenWindow();
  TabMenuButton* button = ButtonOf(window.get());
  // Below the product's own range the window's controller decides, and it
  // knows none of these; from there up every command is enabled.
  constexpr int kLastPlatformCommand = TabMenuButton::kWorkspacesSubmenuCommand - 1;
  constexpr int kUnknownPlatformCommand = 40000;
  for (int command : {0, 1, kUnknownPlatformCommand, kLastPlatformCommand})
    EXPECT_FALSE(button->IsMenuCommandEnabled(command)) << command;
  constexpr int kBetweenFixedItemsAndEntries = TabMenuButton::kManageWorkspacesCommand + 1;
  for (int command :
       {TabMenuButton::kWorkspacesSubmenuCommand, TabMenuButton::kNewWorkspaceCommand,
        TabMenuButton::kSaveWorkspaceCommand, TabMenuButton::kManageWorkspacesCommand,
        kBetweenFixedItemsAndEntries, kFirst,
        kFirst + static_cast<int>(TabMenuButton::kMaxWorkspaces) - 1, kFirst + 1000}) {
    EXPECT_TRUE(button->IsMenuCommandEnabled(command)) << command;
  }

  // Such a command reaches the controller, which refuses it; nothing is
  // written.
  button->ExecuteCommand(TabMenuButton::kWorkspacesSubmenuCommand, 0);
  button->ExecuteCommand(kBetweenFixedItemsAndEntries, 0);
  button->ExecuteCommand(kUnknownPlatformCommand, 0);
  EXPECT_TRUE(ControllerOf(window.get())->executed_commands_for_testing().empty());
  EXPECT_EQ(RequestText(), "");
}

TEST_F(TabMenuButtonTest, APressWhileOpenReplacesTheMenu) {
  auto window = OpenWindow();
  TabMenuButton* button = ButtonOf(window.get());
  WriteWorkspaces(base::Value::List().Append(Workspace("a", "A")));
  views::MenuRunner* first = Press(button);
  ASSERT_TRUE(first);
  WriteWorkspaces(base::Value::List().Append(Workspace("b", "B")));
  views::MenuRunner* second = Press(button);
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->IsRunning());
  // The first menu was closed with its runner: one menu is open.
  second->DismissForTesting();
  EXPECT_FALSE(views::MenuRunner::GetOpenMenuRunnerForTesting());
  EXPECT_EQ(button->workspaces_for_testing()[0].id, "b");
}

TEST_F(TabMenuButtonTest, ClosingTheWindowWithTheMenuOpen) {
  auto window = OpenWindow();
  WriteWorkspaces(base::Value::List().Append(Workspace("a", "A")));
  ASSERT_TRUE(Press(ButtonOf(window.get())));
  window.reset();
  EXPECT_FALSE(views::MenuRunner::GetOpenMenuRunnerForTesting());
}

TEST_F(TabMenuButtonTest, WithoutLocalStateTheMenuHasOnlyCommands) {
  auto window = OpenWindow();
  TabMenuButton* button = ButtonOf(window.get());
  WriteWorkspaces(base::Value::List().Append(Workspace("a", "A")));
  TestingBrowserProcess::GetGlobal()->SetLocalState(nullptr);
  views::MenuRunner* runner = Press(button);
  EXPECT_EQ(Rows(MainMenu(runner)), CommandRows());
  button->SendWorkspaceRequest("manage", TabMenuButton::WorkspaceEntry());
  TestingBrowserProcess::GetGlobal()->SetLocalState(local_state_.Get());
  EXPECT_EQ(RequestText(), "");
}

}  // namespace
}  // namespace vorn
