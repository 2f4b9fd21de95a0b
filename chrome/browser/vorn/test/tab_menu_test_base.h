#ifndef CHROME_BROWSER_VORN_TEST_TAB_MENU_TEST_BASE_H_
#define CHROME_BROWSER_VORN_TEST_TAB_MENU_TEST_BASE_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "base/values.h"
#include "chrome/browser/ui/browser_window/public/browser_window_interface.h"
#include "chrome/browser/vorn/test/fake_companion_extension.h"
#include "chrome/test/base/scoped_testing_local_state.h"
#include "chrome/test/base/testing_profile.h"

class Browser;
class BrowserView;

namespace chrome {
class BrowserCommandController;
}

namespace ui {
class MenuModel;
}

namespace views {
class MenuRunner;
class Widget;
}  // namespace views

namespace vorn {

class TabMenuButton;

// One row of a menu as a person reads it: "---" for a separator, "[x] " or
// "[ ] " before a check item, " >" after a submenu item.
std::vector<std::string> Rows(ui::MenuModel* model);
// The command id of each row; -1 for a separator.
std::vector<int> CommandIds(ui::MenuModel* model);
// The rows of the six browser commands, which every menu starts with.
const std::vector<std::string>& CommandRows();
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b);

// One element of the "vorn.workspaces" list.
base::Value::Dict Workspace(const std::string& id, const std::string& name);
base::Value::Dict Workspace(const std::string& id, const std::string& name, int window);

// Browser windows with their tab menu buttons, on one Local State and one
// profile, with the companion extension writing "vorn.workspaces" through the
// settings API, on mock time.
class TabMenuButtonTest : public testing::Test {
 protected:
  TabMenuButtonTest();
  ~TabMenuButtonTest() override;

  std::unique_ptr<views::Widget> OpenWindow(
      BrowserWindowInterface::Type type = BrowserWindowInterface::TYPE_NORMAL);
  static BrowserView* ViewOf(views::Widget* widget);
  static Browser* BrowserOf(views::Widget* widget);
  static int32_t SessionIdOf(views::Widget* widget);
  static chrome::BrowserCommandController* ControllerOf(views::Widget* widget);
  // The region's first child, when it is the button.
  static TabMenuButton* ButtonOf(views::Widget* widget);
  // Presses the button as a click does and returns the menu that opened.
  static views::MenuRunner* Press(TabMenuButton* button);
  static ui::MenuModel* MainMenu(views::MenuRunner* runner);
  // The Workspaces submenu of an open menu, or null.
  static ui::MenuModel* WorkspacesMenu(views::MenuRunner* runner);

  // As the companion extension writes it, through the settings API.
  void WriteWorkspacesText(const std::string& text);
  void WriteWorkspaces(base::Value::List list);
  std::string RequestText();
  double NowMs();

  base::test::TaskEnvironment task_environment_{base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  ScopedTestingLocalState local_state_;
  TestingProfile profile_;
  FakeCompanionExtension companion_{&profile_};
};

}  // namespace vorn

#endif  // CHROME_BROWSER_VORN_TEST_TAB_MENU_TEST_BASE_H_
