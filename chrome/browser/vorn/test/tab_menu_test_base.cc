/*
 * Support code for tests of the tab menu button. A test opens a window with OpenWindow, finds its
 * button with ButtonOf, presses it, and passes the runner that Press returns to MainMenu or
 * WorkspacesMenu. Rows and CommandIds then flatten the model into plain vectors that compare
 * directly with expected lists built from CommandRows and Concat. Workspace data goes in through
 * the companion extension, and the button's request is read back from Local State.
 */
#include "chrome/browser/vorn/test/tab_menu_test_base.h"

#include "base/no_destructor.h"
#include "base/strings/utf_string_conversions.h"
#include "base/time/time.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/vorn/vorn_tab_menu.h"
#include "chrome/browser/vorn/vorn_workspace_prefs.h"
#include "components/prefs/pref_service.h"
#include "ui/base/models/menu_model.h"
#include "ui/views/controls/menu/menu_runner.h"
#include "ui/views/test/button_test_api.h"
#include "ui/views/test/views_test_utils.h"
#include "ui/views/view_utils.h"
#include "ui/views/widget/widget.h"

namespace vorn {

// Only the four types below give a row; an item of another type is left out without a trace.
// CommandIds has an entry for each item, so the two results line up by index only in menus made of
// these four types.
std::vector<std::string> Rows(ui::MenuModel* model) {
  std::vector<std::string> rows;
  for (size_t i = 0; i < model->GetItemCount(); ++i) {
    switch (model->GetTypeAt(i)) {
      case ui::MenuModel::TYPE_SEPARATOR:
        rows.push_back("---");
        break;
      case ui::MenuModel::TYPE_CHECK:
        // A checked "Pin" reads "[x] Pin", an unchecked one "[ ] Pin".
        rows.push_back((model->IsItemCheckedAt(i) ? "[x] " : "[ ] ") +
                       base::UTF16ToUTF8(model->GetLabelAt(i)));
        break;
      case ui::MenuModel::TYPE_SUBMENU:
        rows.push_back(base::UTF16ToUTF8(model->GetLabelAt(i)) + " >");
        break;
      case ui::MenuModel::TYPE_COMMAND:
        rows.push_back(base::UTF16ToUTF8(model->GetLabelAt(i)));
        break;
    }
  }
  return rows;
}

std::vector<int> CommandIds(ui::MenuModel* model) {
  std::vector<int> ids;
  for (size_t i = 0; i < model->GetItemCount(); ++i) {
    // A separator has no command to report, so it gets -1 and keeps the later ids at their item
    // index.
    ids.push_back(model->GetTypeAt(i) == ui::MenuModel::TYPE_SEPARATOR ? -1
                                                                       : model->GetCommandIdAt(i));
  }
  return ids;
}

const std::vector<std::string>& CommandRows() {
  // Built on the first call and never destroyed, so the returned reference stays valid to the end
  // of the process. Six commands and two separators make eight rows.
  static const base::NoDestructor<std::vector<std::string>> rows(std::vector<std::string>{
      "New tab group",
      "Group open tabs",
      "Split view",
      "---",
      "Search tabs",
      "Reopen closed tab",
      "---",
      "Vertical tabs on or off",
  });
  return *rows;
}

// The first list is taken by value, so appending to it leaves the caller's list, such as the
// shared CommandRows(), unchanged.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

base::Value::Dict Workspace(const std::string& id, const std::string& name) {
  return base::Value::Dict().Set("id", id).Set("name", name);
}

base::Value::Dict Workspace(const std::string& id, const std::string& name, int window) {
  return Workspace(id, name).Set("window", window);
}

TabMenuButtonTest::TabMenuButtonTest() = default;
TabMenuButtonTest::~TabMenuButtonTest() = default;

// The caller owns the window and must destroy it before the fixture goes, since the browser was
// created with a pointer to profile_.
std::unique_ptr<views::Widget> TabMenuButtonTest::OpenWindow(BrowserWindowInterface::Type type) {
  auto widget = BrowserView::CreateBrowserWindow(
      Browser::Create(Browser::CreateParams(type, &profile_, true)), gfx::Rect(0, 0, 1000, 600));
  // Lays the views out now, so that a test does not see them without bounds.
  views::test::RunScheduledLayout(widget.get());
  return widget;
}

// static
BrowserView* TabMenuButtonTest::ViewOf(views::Widget* widget) {
  // The cast is unchecked: pass only windows whose contents view is a BrowserView, as those from
  // OpenWindow are.
  return static_cast<BrowserView*>(widget->GetContentsView());
}

// static
Browser* TabMenuButtonTest::BrowserOf(views::Widget* widget) {
  return ViewOf(widget)->browser();
}

// static
int32_t TabMenuButtonTest::SessionIdOf(views::Widget* widget) {
  return BrowserOf(widget)->GetSessionID().id();
}

// static
chrome::BrowserCommandController* TabMenuButtonTest::ControllerOf(views::Widget* widget) {
  return BrowserOf(widget)->command_controller();
}

// static
TabMenuButton* TabMenuButtonTest::ButtonOf(views::Widget* widget) {
  // Null when the window has no tab strip region, when the region is empty, or when its first
  // child is of another class. A test can so tell that the button is absent or not in front.
  views::View* region = ViewOf(widget)->tab_strip_region_view();
  if (!region || region->children().empty())
    return nullptr;
  return views::AsViewClass<TabMenuButton>(region->children().front());
}

// static
views::MenuRunner* TabMenuButtonTest::Press(TabMenuButton* button) {
  views::test::ButtonTestApi(button).NotifyClick();
  return views::MenuRunner::GetOpenMenuRunnerForTesting();
}

// static
ui::MenuModel* TabMenuButtonTest::MainMenu(views::MenuRunner* runner) {
  return runner ? runner->GetModelForTesting() : nullptr;
}

// static
ui::MenuModel* TabMenuButtonTest::WorkspacesMenu(views::MenuRunner* runner) {
  ui::MenuModel* model = MainMenu(runner);
  if (!model)
    return nullptr;
  // Matches on type and command id, not on position, so rows may be added before the submenu
  // without breaking the lookup.
  for (size_t i = 0; i < model->GetItemCount(); ++i) {
    if (model->GetTypeAt(i) == ui::MenuModel::TYPE_SUBMENU &&
        model->GetCommandIdAt(i) == TabMenuButton::kWorkspacesSubmenuCommand) {
      return model->GetSubmenuModelAt(i);
    }
  }
  return nullptr;
}

void TabMenuButtonTest::WriteWorkspacesText(const std::string& text) {
  // Takes raw text, so a test can write a value that is no valid list. A failed ASSERT leaves only
  // this helper; the calling test runs on.
  ASSERT_TRUE(companion_.SetPref(kWorkspaces, base::Value(text)).ok()) << text;
}

void TabMenuButtonTest::WriteWorkspaces(base::Value::List list) {
  ASSERT_TRUE(companion_.SetWorkspaces(true, std::move(list)).ok());
}

std::string TabMenuButtonTest::RequestText() {
  return local_state_.Get()->GetString(kWorkspaceRequest);
}

double TabMenuButtonTest::NowMs() {
  // Follows the mock clock, which stands still until the test moves it, so a time stamp written in
  // between can be compared exactly.
  return base::Time::Now().InMillisecondsFSinceUnixEpoch();
}

}  // namespace vorn
