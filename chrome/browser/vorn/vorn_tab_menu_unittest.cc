#include "chrome/browser/vorn/vorn_tab_menu.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/json/json_writer.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/utf_string_conversions.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "base/time/time.h"
#include "base/values.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_command_controller.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/browser/ui/ui_features.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/ui/views/frame/horizontal_tab_strip_region_view_new.h"
#include "chrome/browser/ui/views/frame/horizontal_tab_strip_region_view_old.h"
#include "chrome/browser/ui/views/tabs/tab_strip.h"
#include "chrome/browser/vorn/test/fake_companion_extension.h"
#include "chrome/browser/vorn/vorn_workspace_prefs.h"
#include "chrome/test/base/scoped_testing_local_state.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "components/prefs/pref_change_registrar.h"
#include "components/prefs/pref_service.h"
#include "components/sessions/core/session_id.h"
#include "components/vector_icons/vector_icons.h"
#include "third_party/skia/include/core/SkBitmap.h"
#include "ui/base/metadata/metadata_header_macros.h"
#include "ui/base/metadata/metadata_impl_macros.h"
#include "ui/base/models/menu_model.h"
#include "ui/color/color_provider.h"
#include "ui/views/accessibility/view_accessibility.h"
#include "ui/views/controls/menu/menu_runner.h"
#include "ui/views/test/button_test_api.h"
#include "ui/views/test/views_test_utils.h"
#include "ui/views/view_class_properties.h"
#include "ui/views/view_utils.h"
#include "ui/views/widget/widget.h"
#include "ui/views/widget/widget_screenshot.h"

namespace vorn {

// A class derived from the button, to show that the paint order follows the
// chain of parent classes.
class DerivedTabMenuButton : public TabMenuButton {
  METADATA_HEADER(DerivedTabMenuButton, TabMenuButton);

 public:
  using TabMenuButton::TabMenuButton;
};

BEGIN_METADATA(DerivedTabMenuButton)
END_METADATA

namespace {

using Type = BrowserWindowInterface::Type;

constexpr int kFirst = TabMenuButton::kFirstWorkspaceCommand;

// One row of a menu as a person reads it: "---" for a separator, "[x] " or
// "[ ] " before a check item, " >" after a submenu item.
std::vector<std::string> Rows(ui::MenuModel* model) {
  std::vector<std::string> rows;
  for (size_t i = 0; i < model->GetItemCount(); ++i) {
    switch (model->GetTypeAt(i)) {
      case ui::MenuModel::TYPE_SEPARATOR:
        rows.push_back("---");
        break;
      case ui::MenuModel::TYPE_CHECK:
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
    ids.push_back(model->GetTypeAt(i) == ui::MenuModel::TYPE_SEPARATOR ? -1
                                                                       : model->GetCommandIdAt(i));
  }
  return ids;
}

const std::vector<std::string> kCommandRows = {
    "New tab group", "Group open tabs",   "Split view", "---",
    "Search tabs",   "Reopen closed tab", "---",        "Vertical tabs on or off",
};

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

class TabMenuButtonTest : public testing::Test {
 protected:
  std::unique_ptr<views::Widget> OpenWindow(Type type = Type::TYPE_NORMAL) {
    auto widget = BrowserView::CreateBrowserWindow(
        Browser::Create(Browser::CreateParams(type, &profile_, true)), gfx::Rect(0, 0, 1000, 600));
    views::test::RunScheduledLayout(widget.get());
    return widget;
  }
  static BrowserView* ViewOf(views::Widget* widget) {
    return static_cast<BrowserView*>(widget->GetContentsView());
  }
  static Browser* BrowserOf(views::Widget* widget) { return ViewOf(widget)->browser(); }
  static int32_t SessionIdOf(views::Widget* widget) {
    return BrowserOf(widget)->GetSessionID().id();
  }
  static chrome::BrowserCommandController* ControllerOf(views::Widget* widget) {
    return BrowserOf(widget)->command_controller();
  }
  // The region's first child, when it is the button.
  static TabMenuButton* ButtonOf(views::Widget* widget) {
    views::View* region = ViewOf(widget)->tab_strip_region_view();
    if (!region || region->children().empty())
      return nullptr;
    return views::AsViewClass<TabMenuButton>(region->children().front());
  }
  // Presses the button as a click does and returns the menu that opened.
  static views::MenuRunner* Press(TabMenuButton* button) {
    views::test::ButtonTestApi(button).NotifyClick();
    return views::MenuRunner::GetOpenMenuRunnerForTesting();
  }
  static ui::MenuModel* MainMenu(views::MenuRunner* runner) {
    return runner ? runner->GetModelForTesting() : nullptr;
  }
  // The Workspaces submenu of an open menu, or null.
  static ui::MenuModel* WorkspacesMenu(views::MenuRunner* runner) {
    ui::MenuModel* model = MainMenu(runner);
    if (!model)
      return nullptr;
    for (size_t i = 0; i < model->GetItemCount(); ++i) {
      if (model->GetTypeAt(i) == ui::MenuModel::TYPE_SUBMENU &&
          model->GetCommandIdAt(i) == TabMenuButton::kWorkspacesSubmenuCommand) {
        return model->GetSubmenuModelAt(i);
      }
    }
    return nullptr;
  }
  // As the companion extension writes it, through the settings API.
  void WriteWorkspacesText(const std::string& text) {
    ASSERT_TRUE(companion_.SetPref(kWorkspaces, base::Value(text)).ok()) << text;
  }
  void WriteWorkspaces(base::Value::List list) {
    ASSERT_TRUE(companion_.SetWorkspaces(true, std::move(list)).ok());
  }
  std::string RequestText() { return local_state_.Get()->GetString(kWorkspaceRequest); }
  double NowMs() { return base::Time::Now().InMillisecondsFSinceUnixEpoch(); }

  base::test::TaskEnvironment task_environment_{base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  ScopedTestingLocalState local_state_;
  TestingProfile profile_;
  FakeCompanionExtension companion_{&profile_};
};

TEST_F(TabMenuButtonTest, IsAGridControlWithItsTextsAndMetadata) {
  auto window = OpenWindow();
  TabMenuButton* button = ButtonOf(window.get());
  ASSERT_TRUE(button);
  EXPECT_EQ(button->GetClassName(), "TabMenuButton");
  EXPECT_EQ(TabMenuButton::MetaData()->parent_class_meta_data(), TabStripControlButton::MetaData());
  EXPECT_EQ(button->browser(), BrowserOf(window.get()));
  EXPECT_EQ(&button->GetIcon(), &vector_icons::kGridViewIcon);
  EXPECT_EQ(button->GetText(), u"");
  EXPECT_EQ(button->fixed_flat_edge(), TabStripControlButton::Edge::kNone);
  EXPECT_EQ(button->animated_flat_edge(), TabStripControlButton::Edge::kNone);
  EXPECT_EQ(button->GetTooltipText(), u"Tabs: groups, split view, search");
  EXPECT_EQ(button->GetViewAccessibility().GetCachedName(), u"Vorn tab menu");
  const views::LayoutAlignment* alignment = button->GetProperty(views::kCrossAxisAlignmentKey);
  ASSERT_TRUE(alignment);
  EXPECT_EQ(*alignment, views::LayoutAlignment::kCenter);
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
  EXPECT_EQ(Rows(MainMenu(runner)), kCommandRows);
  EXPECT_EQ(CommandIds(MainMenu(runner)),
            (std::vector<int>{34101, 34105, 34057, -1, 52500, 34028, -1, 34058}));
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

TEST_F(TabMenuButtonTest, ValuesThatKeepWorkspacesOff) {
  const std::string valid_list = R"("list":[{"id":"a","name":"A","window":1}])";
  std::string too_deep = R"({"on":true,"list":)";
  too_deep += std::string(200, '[') + std::string(200, ']') + "}";
  const std::string kTexts[] = {
      "",
      "not json",
      "[]",
      "\"{\\\"on\\\":true}\"",
      "{\"on\":false," + valid_list + "}",
      "{" + valid_list + "}",
      "{\"on\":\"true\"," + valid_list + "}",
      "{\"on\":1," + valid_list + "}",
      "{\"on\":null," + valid_list + "}",
      // Not plain JSON: a trailing comma, a comment, text after the object.
      "{\"on\":true," + valid_list + ",}",
      "{\"on\":true /* on */," + valid_list + "}",
      "{\"on\":true," + valid_list + "} {}",
      // Ill-formed UTF-8 in a name.
      "{\"on\":true,\"list\":[{\"id\":\"a\",\"name\":\"\xC3\x28\"}]}",
      // 201 levels.
      too_deep,
  };
  auto window = OpenWindow();
  TabMenuButton* button = ButtonOf(window.get());
  ASSERT_TRUE(button);
  for (const std::string& text : kTexts) {
    SCOPED_TRACE(text);
    WriteWorkspacesText(text);
    views::MenuRunner* runner = Press(button);
    ASSERT_TRUE(runner);
    EXPECT_EQ(Rows(MainMenu(runner)), kCommandRows);
    EXPECT_FALSE(WorkspacesMenu(runner));
    EXPECT_TRUE(button->workspaces_for_testing().empty());
  }
}

TEST_F(TabMenuButtonTest, TwoHundredLevelsAreStillRead) {
  std::string deep = R"({"on":true,"list":)";
  deep += std::string(199, '[') + std::string(199, ']') + "}";
  auto window = OpenWindow();
  WriteWorkspacesText(deep);
  views::MenuRunner* runner = Press(ButtonOf(window.get()));
  ASSERT_TRUE(WorkspacesMenu(runner));
  // The list's only element is a list, which names no workspace.
  EXPECT_EQ(Rows(WorkspacesMenu(runner)),
            (std::vector<std::string>{"New workspace", "Save this window as a workspace",
                                      "Manage workspaces\xE2\x80\xA6"}));
}

TEST_F(TabMenuButtonTest, OnWithoutAUsableListGivesTheThreeFixedItems) {
  const char* kTexts[] = {
      R"({"on":true})",
      R"({"on":true,"list":"a"})",
      R"({"on":true,"list":{"id":"a","name":"A"}})",
      R"({"on":true,"list":[]})",
      R"({"on":true,"list":[1,"a",null,[],{"id":"a"},{"name":"A"},{"id":1,"name":"A"}]})",
  };
  auto window = OpenWindow();
  TabMenuButton* button = ButtonOf(window.get());
  for (const char* text : kTexts) {
    SCOPED_TRACE(text);
    WriteWorkspacesText(text);
    views::MenuRunner* runner = Press(button);
    EXPECT_EQ(Rows(MainMenu(runner)), Concat(kCommandRows, {"---", "Workspaces >"}));
    ui::MenuModel* workspaces = WorkspacesMenu(runner);
    ASSERT_TRUE(workspaces);
    EXPECT_EQ(Rows(workspaces),
              (std::vector<std::string>{"New workspace", "Save this window as a workspace",
                                        "Manage workspaces\xE2\x80\xA6"}));
    EXPECT_EQ(CommandIds(workspaces), (std::vector<int>{65537, 65538, 65539}));
    // One UTF-16 unit for the ellipsis.
    EXPECT_EQ(workspaces->GetLabelAt(2), u"Manage workspaces\u2026");
    EXPECT_EQ(workspaces->GetLabelAt(2).size(), 18u);
    EXPECT_TRUE(button->workspaces_for_testing().empty());
  }
}

TEST_F(TabMenuButtonTest, SixtyEntriesShowTheFirstFifty) {
  base::Value::List list;
  for (int i = 0; i < 60; ++i)
    list.Append(Workspace("w" + base::NumberToString(i), "Workspace " + base::NumberToString(i)));
  WriteWorkspaces(std::move(list));
  auto window = OpenWindow();
  views::MenuRunner* runner = Press(ButtonOf(window.get()));
  ui::MenuModel* workspaces = WorkspacesMenu(runner);
  ASSERT_TRUE(workspaces);
  ASSERT_EQ(workspaces->GetItemCount(), 54u);
  for (size_t i = 0; i < 50; ++i) {
    EXPECT_EQ(workspaces->GetTypeAt(i), ui::MenuModel::TYPE_CHECK);
    EXPECT_EQ(workspaces->GetCommandIdAt(i), 65792 + static_cast<int>(i));
    EXPECT_EQ(workspaces->GetLabelAt(i), u"Workspace " + base::NumberToString16(i));
  }
  EXPECT_EQ(workspaces->GetCommandIdAt(49), 65841);
  EXPECT_EQ(Rows(workspaces)[50], "---");
  EXPECT_EQ(CommandIds(workspaces).back(), 65539);
  EXPECT_EQ(ButtonOf(window.get())->workspaces_for_testing().size(), 50u);
  // The ten others never appear, and their commands do nothing.
  ui::MenuModel* model = MainMenu(runner);
  EXPECT_FALSE(ui::MenuModel::GetModelAndIndexForCommandId(65842, &model));
  EXPECT_FALSE(runner->SelectCommandForTesting(65842));
  ButtonOf(window.get())->ExecuteCommand(65842, 0);
  EXPECT_EQ(RequestText(), "");
}

TEST_F(TabMenuButtonTest, SkippedElementsTakeNoIndex) {
  auto window = OpenWindow();
  TabMenuButton* button = ButtonOf(window.get());
  WriteWorkspacesText(R"({"on":true,"list":["text",{"id":"a","name":"A"},5,{"id":"b"},)"
                      R"({"id":"","name":"","extra":[1,2]},{"id":"c","name":7}]})");
  views::MenuRunner* runner = Press(button);
  ui::MenuModel* workspaces = WorkspacesMenu(runner);
  ASSERT_TRUE(workspaces);
  EXPECT_EQ(Rows(workspaces), (std::vector<std::string>{"[ ] A", "[ ] ", "---", "New workspace",
                                                        "Save this window as a workspace",
                                                        "Manage workspaces\xE2\x80\xA6"}));
  EXPECT_EQ(CommandIds(workspaces)[0], 65792);
  EXPECT_EQ(CommandIds(workspaces)[1], 65793);
  ASSERT_EQ(button->workspaces_for_testing().size(), 2u);
  EXPECT_EQ(button->workspaces_for_testing()[0].id, "a");
  EXPECT_EQ(button->workspaces_for_testing()[1].id, "");

  // Fifty acceptable ones after skipped ones still fill all fifty places.
  std::string text = R"({"on":true,"list":["x",1,)";
  for (int i = 0; i < 55; ++i)
    text += R"({"id":"w)" + base::NumberToString(i) + R"(","name":"N"},"y",)";
  text += "null]}";
  WriteWorkspacesText(text);
  runner = Press(button);
  ASSERT_EQ(button->workspaces_for_testing().size(), 50u);
  EXPECT_EQ(button->workspaces_for_testing().back().id, "w49");
  EXPECT_EQ(WorkspacesMenu(runner)->GetCommandIdAt(49), 65841);
}

TEST_F(TabMenuButtonTest, NamesAreConvertedFromUtf8) {
  auto window = OpenWindow();
  TabMenuButton* button = ButtonOf(window.get());
  WriteWorkspaces(base::Value::List()
                      .Append(Workspace("a", "R\xC3\xA9union \xF0\x9F\x8C\x8D"))
                      .Append(Workspace("b", std::string("tab\0and", 7))));
  views::MenuRunner* runner = Press(button);
  ui::MenuModel* workspaces = WorkspacesMenu(runner);
  ASSERT_TRUE(workspaces);
  EXPECT_EQ(workspaces->GetLabelAt(0), u"R\u00E9union \U0001F30D");
  EXPECT_EQ(workspaces->GetLabelAt(1), std::u16string(u"tab\0and", 7));
}

TEST_F(TabMenuButtonTest, OnlyA32BitIntegerWindowNamesAWindow) {
  auto window = OpenWindow();
  TabMenuButton* button = ButtonOf(window.get());
  const int32_t id = SessionIdOf(window.get());
  const std::string n = base::NumberToString(id);
  struct Case {
    std::string window_json;
    int32_t expected_window;
  };
  const Case kCases[] = {
      {n, id},
      {"\"" + n + "\"", 0},
      {n + ".0", 0},
      {n + "e0", 0},
      // Beyond 32 bits the reader keeps a double; cut to 32 bits it would
      // be this window's id.
      {base::NumberToString(4294967296LL + id), 0},
      {"2147483648", 0},
      {"-2147483649", 0},
      {"-2147483648", INT32_MIN},
      {"2147483647", INT32_MAX},
      {"true", 0},
      {"null", 0},
      {"[" + n + "]", 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.window_json);
    WriteWorkspacesText(R"({"on":true,"list":[{"id":"a","name":"A","window":)" + c.window_json +
                        "}]}");
    views::MenuRunner* runner = Press(button);
    ASSERT_EQ(button->workspaces_for_testing().size(), 1u);
    EXPECT_EQ(button->workspaces_for_testing()[0].window, c.expected_window);
    const bool checked = c.expected_window == id;
    EXPECT_EQ(Rows(WorkspacesMenu(runner))[0], checked ? "[x] A" : "[ ] A");
    EXPECT_EQ(button->IsMenuCommandChecked(kFirst), checked);
  }
}

TEST_F(TabMenuButtonTest, EntriesNamingThisWindowAreCheckedOnlyHere) {
  auto first = OpenWindow();
  auto second = OpenWindow();
  const int32_t first_id = SessionIdOf(first.get());
  ASSERT_NE(first_id, SessionIdOf(second.get()));
  WriteWorkspaces(base::Value::List()
                      .Append(Workspace("a", "Work", first_id))
                      .Append(Workspace("b", "Home"))
                      .Append(Workspace("c", "Play", first_id)));

  views::MenuRunner* runner = Press(ButtonOf(first.get()));
  EXPECT_EQ(Rows(WorkspacesMenu(runner)),
            (std::vector<std::string>{"[x] Work", "[ ] Home", "[x] Play", "---", "New workspace",
                                      "Manage workspaces\xE2\x80\xA6"}));
  runner->DismissForTesting();

  runner = Press(ButtonOf(second.get()));
  EXPECT_EQ(Rows(WorkspacesMenu(runner)),
            (std::vector<std::string>{"[ ] Work", "[ ] Home", "[ ] Play", "---", "New workspace",
                                      "Save this window as a workspace",
                                      "Manage workspaces\xE2\x80\xA6"}));
  // The checked rule answers nothing outside the list.
  TabMenuButton* button = ButtonOf(first.get());
  for (int command : {kFirst - 1, kFirst + 3, kFirst + 1000, 65536, 65539, IDC_TAB_SEARCH})
    EXPECT_FALSE(button->IsMenuCommandChecked(command)) << command;
}

TEST_F(TabMenuButtonTest, FixedItemsWriteTheirRequests) {
  struct Case {
    int command_id;
    const char* action;
  };
  const Case kCases[] = {
      {TabMenuButton::kManageWorkspacesCommand, "manage"},
      {TabMenuButton::kNewWorkspaceCommand, "new"},
      {TabMenuButton::kSaveWorkspaceCommand, "save"},
  };
  auto other = OpenWindow();
  auto window = OpenWindow();
  const int32_t id = SessionIdOf(window.get());
  WriteWorkspaces(base::Value::List().Append(Workspace("a", "A", SessionIdOf(other.get()))));
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.action);
    task_environment_.AdvanceClock(base::Microseconds(1250));
    views::MenuRunner* runner = Press(ButtonOf(window.get()));
    const double at = NowMs();
    ASSERT_TRUE(runner->SelectCommandForTesting(c.command_id, /*event_flags=*/4));
    EXPECT_FALSE(runner->IsRunning());
    // Compact, members in key order, "at" a double with its fraction.
    const std::string expected = std::string(R"({"action":")") + c.action + R"(","at":)" +
                                 *base::WriteJson(base::Value(at)) + R"(,"id":"","window":)" +
                                 base::NumberToString(id) + "}";
    EXPECT_EQ(RequestText(), expected);
    std::optional<base::Value::Dict> request = companion_.ReadWorkspaceRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->size(), 4u);
    EXPECT_EQ(*request->FindString("action"), c.action);
    EXPECT_EQ(*request->FindString("id"), "");
    EXPECT_EQ(request->FindInt("window"), id);
    ASSERT_TRUE(request->Find("at")->is_double());
    EXPECT_EQ(request->FindDouble("at"), at);
  }
}

TEST_F(TabMenuButtonTest, OpenSendsTheChosenEntrysId) {
  auto window = OpenWindow();
  WriteWorkspaces(base::Value::List()
                      .Append(Workspace("first-id", "First"))
                      .Append(Workspace("second \"id\"", "Second", 12345)));
  views::MenuRunner* runner = Press(ButtonOf(window.get()));
  ASSERT_TRUE(runner->SelectCommandForTesting(kFirst + 1));
  std::optional<base::Value::Dict> request = companion_.ReadWorkspaceRequest();
  ASSERT_TRUE(request);
  EXPECT_EQ(*request->FindString("action"), "open");
  EXPECT_EQ(*request->FindString("id"), "second \"id\"");
  // The window whose menu was used, not the entry's.
  EXPECT_EQ(request->FindInt("window"), SessionIdOf(window.get()));
  EXPECT_EQ(request->FindDouble("at"), NowMs());
}

TEST_F(TabMenuButtonTest, EveryChoiceReachesTheExtension) {
  auto window = OpenWindow();
  WriteWorkspaces(base::Value::List().Append(Workspace("a", "A")));
  int changes = 0;
  PrefChangeRegistrar registrar;
  registrar.Init(local_state_.Get());
  registrar.Add(kWorkspaceRequest, base::BindRepeating([](int* n) { ++*n; }, &changes));

  ASSERT_TRUE(Press(ButtonOf(window.get()))->SelectCommandForTesting(kFirst));
  const std::string first = RequestText();
  const double first_at = *companion_.ReadWorkspaceRequest()->FindDouble("at");
  task_environment_.AdvanceClock(base::Microseconds(250));
  ASSERT_TRUE(Press(ButtonOf(window.get()))->SelectCommandForTesting(kFirst));
  const std::string second = RequestText();
  EXPECT_NE(first, second);
  EXPECT_EQ(changes, 2);
  EXPECT_DOUBLE_EQ(*companion_.ReadWorkspaceRequest()->FindDouble("at") - first_at, 0.25);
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
    EXPECT_EQ(static_cast<int>(executed.back().disposition), 1);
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
  for (int command : {0, 1, 34014, 40000, 65535})
    EXPECT_FALSE(button->IsMenuCommandEnabled(command)) << command;
  for (int command : {65536, 65537, 65538, 65539, 65540, 65792, 65841, 70000})
    EXPECT_TRUE(button->IsMenuCommandEnabled(command)) << command;

  // Such a command reaches the controller, which refuses it; nothing is
  // written.
  button->ExecuteCommand(TabMenuButton::kWorkspacesSubmenuCommand, 0);
  button->ExecuteCommand(65540, 0);
  button->ExecuteCommand(40000, 0);
  EXPECT_TRUE(ControllerOf(window.get())->executed_commands_for_testing().empty());
  EXPECT_EQ(RequestText(), "");
}

TEST_F(TabMenuButtonTest, AChangeWhileTheMenuIsOpenWaitsForTheNextPress) {
  auto window = OpenWindow();
  TabMenuButton* button = ButtonOf(window.get());
  const int32_t id = SessionIdOf(window.get());
  WriteWorkspaces(base::Value::List().Append(Workspace("old", "Old", id)));
  views::MenuRunner* runner = Press(button);
  const std::vector<std::string> open_rows = {"[x] Old", "---", "New workspace",
                                              "Manage workspaces\xE2\x80\xA6"};
  ASSERT_EQ(Rows(WorkspacesMenu(runner)), open_rows);

  WriteWorkspaces(base::Value::List()
                      .Append(Workspace("new-1", "New one"))
                      .Append(Workspace("new-2", "New two")));
  EXPECT_EQ(Rows(WorkspacesMenu(runner)), open_rows);
  EXPECT_EQ(Rows(MainMenu(runner)), Concat(kCommandRows, {"---", "Workspaces >"}));
  ASSERT_TRUE(runner->SelectCommandForTesting(kFirst));
  EXPECT_EQ(*companion_.ReadWorkspaceRequest()->FindString("id"), "old");

  runner = Press(button);
  EXPECT_EQ(Rows(WorkspacesMenu(runner)),
            (std::vector<std::string>{"[ ] New one", "[ ] New two", "---", "New workspace",
                                      "Save this window as a workspace",
                                      "Manage workspaces\xE2\x80\xA6"}));

  // Switched off while open: the open menu keeps its submenu.
  ASSERT_TRUE(companion_.SetWorkspaces(false, base::Value::List()).ok());
  EXPECT_TRUE(WorkspacesMenu(runner));
  ASSERT_TRUE(runner->SelectCommandForTesting(kFirst + 1));
  EXPECT_EQ(*companion_.ReadWorkspaceRequest()->FindString("id"), "new-2");
  runner = Press(button);
  EXPECT_FALSE(WorkspacesMenu(runner));
  EXPECT_TRUE(button->workspaces_for_testing().empty());
  // An entry command of the last list does nothing now.
  const std::string before = RequestText();
  button->ExecuteCommand(kFirst, 0);
  EXPECT_EQ(RequestText(), before);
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
  EXPECT_EQ(Rows(MainMenu(runner)), kCommandRows);
  button->SendWorkspaceRequest("manage", TabMenuButton::WorkspaceEntry());
  TestingBrowserProcess::GetGlobal()->SetLocalState(local_state_.Get());
  EXPECT_EQ(RequestText(), "");
}

// Hosting in the tab-strip region, old and new version.

class TabMenuButtonHostingTest : public TabMenuButtonTest,
                                 public testing::WithParamInterface<bool> {
 protected:
  TabMenuButtonHostingTest() { features_.InitWithFeatures(Enabled(), Disabled()); }
  std::vector<base::test::FeatureRef> Enabled() {
    if (GetParam())
      return {features::kTabStripUnification};
    return {};
  }
  std::vector<base::test::FeatureRef> Disabled() {
    if (GetParam())
      return {};
    return {features::kTabStripUnification};
  }
  static views::View* RegionOf(views::Widget* widget) {
    return ViewOf(widget)->tab_strip_region_view();
  }
  // The class names of the views a region paints, in order.
  static std::vector<std::string> PaintOrder(views::View* region) {
    std::vector<std::string> names;
    for (views::View* child : region->GetChildrenInZOrder())
      names.emplace_back(child->GetClassName());
    return names;
  }
  static std::vector<std::string> PlatformPaintOrder() {
    if (GetParam())
      return {"TabStrip", "TabStripControlButton"};
    return {"TabStripControlButton", "View"};
  }
  static int CountButtons(const views::View::Views& views) {
    return static_cast<int>(std::count_if(views.begin(), views.end(), [](views::View* v) {
      return views::IsViewClass<TabMenuButton>(v);
    }));
  }

  base::test::ScopedFeatureList features_;
};

TEST_P(TabMenuButtonHostingTest, NormalWindowLeadsWithTheButtonAndPaintsItLast) {
  auto window = OpenWindow();
  views::View* region = RegionOf(window.get());
  ASSERT_TRUE(region);
  EXPECT_EQ(region->GetClassName(),
            GetParam() ? "HorizontalTabStripRegionViewNew" : "HorizontalTabStripRegionViewOld");
  TabMenuButton* button = ButtonOf(window.get());
  ASSERT_TRUE(button);
  EXPECT_EQ(region->children().front(), button);
  EXPECT_EQ(CountButtons(region->children()), 1);

  const views::View::Views paint_order = region->GetChildrenInZOrder();
  ASSERT_FALSE(paint_order.empty());
  EXPECT_EQ(paint_order.back(), button);
  EXPECT_EQ(CountButtons(paint_order), 1);
  EXPECT_EQ(PaintOrder(region), Concat(PlatformPaintOrder(), {"TabMenuButton"}));
}

TEST_P(TabMenuButtonHostingTest, TheButtonStandsAtTheLeadingEndCentredAcross) {
  auto window = OpenWindow();
  views::View* region = RegionOf(window.get());
  TabMenuButton* button = ButtonOf(window.get());
  ASSERT_TRUE(button);
  EXPECT_EQ(region->height(), BrowserView::kTopContainerHeight);
  EXPECT_EQ(
      button->bounds(),
      gfx::Rect(8, (BrowserView::kTopContainerHeight - TabStripControlButton::kButtonSize) / 2,
                TabStripControlButton::kButtonSize, TabStripControlButton::kButtonSize));
  // Ahead of every control of the platform.
  for (views::View* child : region->children()) {
    if (child != button) {
      EXPECT_GE(child->x(), button->bounds().right()) << child->GetClassName();
    }
  }
}

TEST_P(TabMenuButtonHostingTest, TheButtonIsPainted) {
  auto window = OpenWindow();
  TabMenuButton* button = ButtonOf(window.get());
  ASSERT_TRUE(button);
  const SkBitmap bitmap = views::PaintWidgetToBitmap(window.get());
  const SkColor icon = window->GetColorProvider()->GetColor(kColorToolbarButtonIcon);
  const gfx::Rect bounds = button->GetBoundsInScreen();
  int icon_pixels = 0;
  for (int y = bounds.y(); y < bounds.bottom(); ++y) {
    for (int x = bounds.x(); x < bounds.right(); ++x)
      icon_pixels += bitmap.getColor(x, y) == icon;
  }
  // Four squares of the grid.
  EXPECT_GE(icon_pixels, 4 * 16);
}

TEST_P(TabMenuButtonHostingTest, OtherWindowTypesGetNoButton) {
  for (Type type : {Type::TYPE_POPUP, Type::TYPE_APP, Type::TYPE_DEVTOOLS, Type::TYPE_APP_POPUP,
                    Type::TYPE_PICTURE_IN_PICTURE}) {
    SCOPED_TRACE(type);
    auto window = OpenWindow(type);
    views::View* region = RegionOf(window.get());
    ASSERT_TRUE(region);
    EXPECT_EQ(CountButtons(region->children()), 0);
    EXPECT_EQ(PaintOrder(region), PlatformPaintOrder());
  }
}

TEST_P(TabMenuButtonHostingTest, ARegionWithoutABrowserGetsNoButton) {
  std::unique_ptr<views::View> region;
  if (GetParam())
    region = std::make_unique<HorizontalTabStripRegionViewNew>(nullptr);
  else
    region = std::make_unique<HorizontalTabStripRegionViewOld>(nullptr);
  EXPECT_EQ(CountButtons(region->children()), 0);
  EXPECT_EQ(PaintOrder(region.get()), PlatformPaintOrder());
}

TEST_P(TabMenuButtonHostingTest, PaintOrderFollowsTheClassChain) {
  // A region without a browser, given buttons afterwards.
  auto browser = Browser::Create(Browser::CreateParams(&profile_, true));
  std::unique_ptr<views::View> region;
  if (GetParam())
    region = std::make_unique<HorizontalTabStripRegionViewNew>(nullptr);
  else
    region = std::make_unique<HorizontalTabStripRegionViewOld>(nullptr);
  region->AddChildView(std::make_unique<TabStripControlButton>(
      browser.get(), views::Button::PressedCallback(), vector_icons::kAddWeight500CustomIcon));
  views::View* derived =
      region->AddChildView(std::make_unique<DerivedTabMenuButton>(browser.get()));
  views::View* plain = region->AddChildView(std::make_unique<TabMenuButton>(browser.get()));
  const views::View::Views paint_order = region->GetChildrenInZOrder();
  ASSERT_EQ(paint_order.size(), PlatformPaintOrder().size() + 2);
  EXPECT_EQ(paint_order[paint_order.size() - 2], derived);
  EXPECT_EQ(paint_order.back(), plain);
  region.reset();
}

INSTANTIATE_TEST_SUITE_P(All,
                         TabMenuButtonHostingTest,
                         testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "New" : "Old";
                         });

TEST_F(TabMenuButtonTest, BothRegionVersionsPlaceTheButtonAlike) {
  gfx::Rect bounds[2];
  for (bool unified : {false, true}) {
    base::test::ScopedFeatureList features;
    if (unified)
      features.InitAndEnableFeature(features::kTabStripUnification);
    else
      features.InitAndDisableFeature(features::kTabStripUnification);
    auto window = OpenWindow();
    ASSERT_TRUE(ButtonOf(window.get()));
    bounds[unified] = ButtonOf(window.get())->GetBoundsInScreen();
    EXPECT_EQ(ViewOf(window.get())->tab_strip_region_view()->GetClassName(),
              unified ? "HorizontalTabStripRegionViewNew" : "HorizontalTabStripRegionViewOld");
  }
  EXPECT_FALSE(bounds[0].IsEmpty());
  EXPECT_EQ(bounds[0], bounds[1]);
}

}  // namespace
}  // namespace vorn
