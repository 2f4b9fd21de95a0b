/*
 * Tests the command controller through whole windows made by Browser::Create, with no profile,
 * since the commands depend on the window's type alone. Controllers are reached either through the
 * window's accessor or through its unowned user data, and both ways must give the same object.
 * What ran is read back from the controller's own log, so a test can tell a refused command from
 * one that was recorded.
 */
#include "chrome/browser/ui/browser_command_controller.h"

#include <memory>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/ui/browser.h"
#include "ui/base/unowned_user_data/scoped_unowned_user_data.h"

namespace chrome {
namespace {

using Type = BrowserWindowInterface::Type;

constexpr int kTabCommands[] = {IDC_CREATE_NEW_TAB_GROUP, IDC_GROUP_UNGROUPED_TABS,
                                IDC_NEW_SPLIT_TAB,        IDC_TAB_SEARCH,
                                IDC_RESTORE_TAB,          IDC_TOGGLE_VERTICAL_TABS};

// Finds the controller by way of the user data host alone, as code that knows only the window
// interface would.
BrowserCommandController* Lookup(BrowserWindowInterface* browser) {
  return ui::ScopedUnownedUserData<BrowserCommandController>::Get(
      browser->GetUnownedUserDataHost());
}

// Pins the numbers themselves. The other tests mostly use the constants by name, so they would not
// notice a renumbering.
TEST(BrowserCommandControllerTest, CommandIdsUseThePlatformNumbers) {
  EXPECT_EQ(IDC_CREATE_NEW_TAB_GROUP, 34101);
  EXPECT_EQ(IDC_GROUP_UNGROUPED_TABS, 34105);
  EXPECT_EQ(IDC_NEW_SPLIT_TAB, 34057);
  EXPECT_EQ(IDC_TAB_SEARCH, 52500);
  EXPECT_EQ(IDC_RESTORE_TAB, 34028);
  EXPECT_EQ(IDC_TOGGLE_VERTICAL_TABS, 34058);
  EXPECT_EQ(static_cast<int>(WindowOpenDisposition::kCurrentTab), 1);
}

TEST(BrowserCommandControllerTest, EveryWindowHasOneUnderItsDataKey) {
  for (Type type : {Type::TYPE_NORMAL, Type::TYPE_POPUP, Type::TYPE_APP, Type::TYPE_DEVTOOLS}) {
    auto browser = Browser::Create(Browser::CreateParams(type, nullptr, true));
    BrowserCommandController* controller = Lookup(browser.get());
    ASSERT_TRUE(controller) << type;
    EXPECT_EQ(controller, browser->command_controller());
    // The const overload has to reach the same host as the mutable one; a separate host would hold
    // no controller and the lookup would differ.
    const BrowserWindowInterface* const_browser = browser.get();
    EXPECT_EQ(ui::ScopedUnownedUserData<BrowserCommandController>::Get(
                  const_browser->GetUnownedUserDataHost()),
              controller);
  }
  // Two windows, two controllers.
  auto first = Browser::Create(Browser::CreateParams(nullptr, true));
  // Both windows are alive at the comparison, so the two addresses cannot be equal through reuse
  // of freed memory.
  auto second = Browser::Create(Browser::CreateParams(nullptr, true));
  EXPECT_NE(Lookup(first.get()), Lookup(second.get()));
}

TEST(BrowserCommandControllerTest, TabCommandsAreEnabledInNormalWindows) {
  auto normal = Browser::Create(Browser::CreateParams(nullptr, true));
  auto popup = Browser::Create(Browser::CreateParams(Type::TYPE_POPUP, nullptr, true));
  for (int id : kTabCommands) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(normal->command_controller()->SupportsCommand(id));
    // Supported and enabled are separate: a popup has an entry for each of these ids, but its flag
    // is false.
    EXPECT_TRUE(popup->command_controller()->SupportsCommand(id));
    // A new window has no closed tab to reopen.
    EXPECT_EQ(normal->command_controller()->IsCommandEnabled(id), id != IDC_RESTORE_TAB);
    EXPECT_FALSE(popup->command_controller()->IsCommandEnabled(id));
  }
}

TEST(BrowserCommandControllerTest, UnknownCommandsAreDisabledAndDoNotRun) {
  auto browser = Browser::Create(Browser::CreateParams(nullptr, true));
  BrowserCommandController* controller = browser->command_controller();
  // None of these ids gets an entry at construction, so they fail at the map lookup, zero and
  // negative values included.
  for (int id : {0, -1, 34014, 65536, 65792}) {
    EXPECT_FALSE(controller->SupportsCommand(id)) << id;
    EXPECT_FALSE(controller->IsCommandEnabled(id)) << id;
    EXPECT_FALSE(controller->ExecuteCommandWithDisposition(id, WindowOpenDisposition::kCurrentTab))
        << id;
  }
  // Refused by the other path: this id has an entry, but its flag is false in a new window.
  // Neither kind of refusal may leave a trace in the log.
  EXPECT_FALSE(controller->ExecuteCommand(IDC_RESTORE_TAB));
  EXPECT_TRUE(controller->executed_commands_for_testing().empty());
}

TEST(BrowserCommandControllerTest, RunsEnabledCommandsWithTheirDispositionAndTime) {
  base::test::TaskEnvironment task_environment{base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  auto browser = Browser::Create(Browser::CreateParams(nullptr, true));
  BrowserCommandController* controller = browser->command_controller();
  // Taken before the clock moves on, so the time passed explicitly and the default one differ by a
  // second and cannot be mistaken for each other.
  const base::TimeTicks pressed = base::TimeTicks::Now();
  task_environment.AdvanceClock(base::Seconds(1));
  EXPECT_TRUE(controller->ExecuteCommandWithDisposition(
      IDC_TAB_SEARCH, WindowOpenDisposition::kNewForegroundTab, pressed));
  EXPECT_TRUE(controller->ExecuteCommand(IDC_NEW_SPLIT_TAB));
  const auto& executed = controller->executed_commands_for_testing();
  ASSERT_EQ(executed.size(), 2u);
  EXPECT_EQ(executed[0].id, IDC_TAB_SEARCH);
  EXPECT_EQ(executed[0].disposition, WindowOpenDisposition::kNewForegroundTab);
  EXPECT_EQ(executed[0].time_stamp, pressed);
  EXPECT_EQ(executed[1].id, IDC_NEW_SPLIT_TAB);
  EXPECT_EQ(executed[1].disposition, WindowOpenDisposition::kCurrentTab);
  // Mock time stands still unless it is advanced, so this reading equals the one taken by the
  // default argument when the command ran.
  EXPECT_EQ(executed[1].time_stamp, base::TimeTicks::Now());
}

TEST(BrowserCommandControllerTest, EnabledStateCanChange) {
  auto browser = Browser::Create(Browser::CreateParams(nullptr, true));
  BrowserCommandController* controller = browser->command_controller();
  controller->UpdateCommandEnabled(IDC_RESTORE_TAB, true);
  EXPECT_TRUE(controller->IsCommandEnabled(IDC_RESTORE_TAB));
  EXPECT_TRUE(controller->ExecuteCommand(IDC_RESTORE_TAB));
  controller->UpdateCommandEnabled(IDC_TAB_SEARCH, false);
  EXPECT_FALSE(controller->ExecuteCommand(IDC_TAB_SEARCH));
  // A command enabled by the window becomes one it supports.
  controller->UpdateCommandEnabled(40000, true);
  EXPECT_TRUE(controller->SupportsCommand(40000));
  // One entry, from reopening a tab: the tab search was refused after being disabled, and 40000
  // was enabled but not executed.
  EXPECT_EQ(controller->executed_commands_for_testing().size(), 1u);
}

}  // namespace
}  // namespace chrome
