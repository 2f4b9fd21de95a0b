/*
 * Drives a tab menu button through presses and command choices and checks the outcome. The usual
 * path is to store text or a list in the workspaces preference, press the button of an open
 * window, and compare the rows and command ids of the resulting menus with what the stored value
 * should give. Choices are checked by reading the request preference back, as raw text or parsed
 * through the companion helper. Order matters: a press takes the snapshot that the menu, the
 * checked state and the entry commands rely on, so a write made after it shows only at the next
 * press.
 */
#include "chrome/browser/vorn/vorn_tab_menu.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/json/json_writer.h"
#include "base/strings/string_number_conversions.h"
#include "base/time/time.h"
#include "base/values.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/vorn/test/tab_menu_test_base.h"
#include "chrome/browser/vorn/vorn_workspace_prefs.h"
#include "components/prefs/pref_change_registrar.h"
#include "components/prefs/pref_service.h"
#include "ui/base/models/menu_model.h"
#include "ui/views/controls/menu/menu_runner.h"
#include "ui/views/widget/widget.h"

// The Workspaces submenu: what the button reads from "vorn.workspaces" at a
// press, and the requests it writes back to the companion extension.

namespace vorn {
namespace {

// Entry i of the accepted list has the command id kFirst + i, so the second entry is kFirst + 1.
constexpr int kFirst = TabMenuButton::kFirstWorkspaceCommand;

// Each text must leave the menu with the command rows alone, no submenu and no stored entries.
// Where valid_list appears, the list itself is usable, so the "on" member or the syntax has to be
// what keeps the submenu away.
TEST_F(TabMenuButtonTest, ValuesThatKeepWorkspacesOff) {
  const std::string valid_list = R"("list":[{"id":"a","name":"A","window":1}])";
  std::string too_deep = R"({"on":true,"list":)";
  // The outer object is one level and the 200 nested lists bring the depth to 201, one more than
  // the reader accepts.
  too_deep += std::string(200, '[') + std::string(200, ']') + "}";
  // Only a boolean true inside an object switches the feature on. The string "true", the number 1
  // and an object wrapped in a JSON string all leave it off.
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
    EXPECT_EQ(Rows(MainMenu(runner)), CommandRows());
    EXPECT_FALSE(WorkspacesMenu(runner));
    EXPECT_TRUE(button->workspaces_for_testing().empty());
  }
}

// The accepted side of the depth limit: the object plus 199 lists is exactly 200 levels, so the
// text parses and the submenu appears.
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

// Once "on" is true the submenu appears whatever "list" holds: nothing, a value of the wrong type,
// an empty list, or elements that each lack a string id or a string name.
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
    // The main menu gains two rows after the commands, a separator and the submenu's own row.
    EXPECT_EQ(Rows(MainMenu(runner)), Concat(CommandRows(), {"---", "Workspaces >"}));
    ui::MenuModel* workspaces = WorkspacesMenu(runner);
    ASSERT_TRUE(workspaces);
    EXPECT_EQ(Rows(workspaces),
              (std::vector<std::string>{"New workspace", "Save this window as a workspace",
                                        "Manage workspaces\xE2\x80\xA6"}));
    // With no entries there is no separator inside the submenu either, so the fixed items start at
    // index 0 and "Manage workspaces" is at index 2.
    EXPECT_EQ(CommandIds(workspaces), (std::vector<int>{TabMenuButton::kNewWorkspaceCommand,
                                                        TabMenuButton::kSaveWorkspaceCommand,
                                                        TabMenuButton::kManageWorkspacesCommand}));
    // One UTF-16 unit for the ellipsis, not three dots.
    EXPECT_EQ(workspaces->GetLabelAt(2), u"Manage workspaces\u2026");
    EXPECT_TRUE(button->workspaces_for_testing().empty());
  }
}

// The list is cut at fifty entries. The submenu then has 54 items: 50 entries, one separator and
// the three fixed items, since no entry names this window.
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
    EXPECT_EQ(workspaces->GetCommandIdAt(i), kFirst + static_cast<int>(i));
    EXPECT_EQ(workspaces->GetLabelAt(i), u"Workspace " + base::NumberToString16(i));
  }
  EXPECT_EQ(Rows(workspaces)[50], "---");
  EXPECT_EQ(CommandIds(workspaces).back(), TabMenuButton::kManageWorkspacesCommand);
  EXPECT_EQ(ButtonOf(window.get())->workspaces_for_testing().size(), 50u);
  // The ten others never appear, and their commands do nothing.
  ui::MenuModel* model = MainMenu(runner);
  // The id that the fifty-first entry, "w50", would have had: kFirst + 50.
  const int kFiftyFirst = kFirst + static_cast<int>(TabMenuButton::kMaxWorkspaces);
  EXPECT_FALSE(ui::MenuModel::GetModelAndIndexForCommandId(kFiftyFirst, &model));
  EXPECT_FALSE(runner->SelectCommandForTesting(kFiftyFirst));
  // This call does not go through the menu, so the button itself has to turn down an index past
  // the end of its entries.
  ButtonOf(window.get())->ExecuteCommand(kFiftyFirst, 0);
  EXPECT_EQ(RequestText(), "");
}

// An element counts only if both "id" and "name" are strings; an empty string is enough and extra
// members are ignored. Of the six elements the second and the fifth qualify, and they get kFirst
// and kFirst + 1 with no gap for the skipped ones.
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
  EXPECT_EQ(CommandIds(workspaces)[0], kFirst);
  EXPECT_EQ(CommandIds(workspaces)[1], kFirst + 1);
  ASSERT_EQ(button->workspaces_for_testing().size(), 2u);
  EXPECT_EQ(button->workspaces_for_testing()[0].id, "a");
  EXPECT_EQ(button->workspaces_for_testing()[1].id, "");

  // Fifty acceptable ones after skipped ones still fill all fifty places.
  std::string text = R"({"on":true,"list":["x",1,)";
  // The limit counts accepted entries, not list positions. Two unusable elements come first and a
  // "y" follows each entry, so "w49" stands at zero-based position 2 + 2 * 49 = 100 and must still
  // be taken.
  for (int i = 0; i < 55; ++i)
    text += R"({"id":"w)" + base::NumberToString(i) + R"(","name":"N"},"y",)";
  // The loop ends on a comma, so a last null, itself skipped, keeps the text valid JSON.
  text += "null]}";
  WriteWorkspacesText(text);
  runner = Press(button);
  ASSERT_EQ(button->workspaces_for_testing().size(), 50u);
  EXPECT_EQ(button->workspaces_for_testing().back().id, "w49");
  EXPECT_EQ(WorkspacesMenu(runner)->GetCommandIdAt(49), kFirst + 49);
}

// Stored names are UTF-8 and labels are UTF-16. The last character of the first name takes four
// bytes in one and a surrogate pair in the other, and a NUL inside a name must not cut it short.
TEST_F(TabMenuButtonTest, NamesAreConvertedFromUtf8) {
  auto window = OpenWindow();
  TabMenuButton* button = ButtonOf(window.get());
  // The length 7 covers "tab", the NUL and "and"; a string built from the bare literal would end
  // at the NUL.
  WriteWorkspaces(base::Value::List()
                      .Append(Workspace("a", "R\xC3\xA9union \xF0\x9F\x8C\x8D"))
                      .Append(Workspace("b", std::string("tab\0and", 7))));
  views::MenuRunner* runner = Press(button);
  ui::MenuModel* workspaces = WorkspacesMenu(runner);
  ASSERT_TRUE(workspaces);
  EXPECT_EQ(workspaces->GetLabelAt(0), u"R\u00E9union \U0001F30D");
  EXPECT_EQ(workspaces->GetLabelAt(1), std::u16string(u"tab\0and", 7));
}

// An entry keeps its window only if the JSON value is an integer that fits int32_t. Otherwise the
// window is stored as 0 and the entry stays in the list, unchecked.
TEST_F(TabMenuButtonTest, OnlyA32BitIntegerWindowNamesAWindow) {
  auto window = OpenWindow();
  TabMenuButton* button = ButtonOf(window.get());
  const int32_t id = SessionIdOf(window.get());
  const std::string n = base::NumberToString(id);
  struct Case {
    std::string window_json;
    int32_t expected_window;
  };
  // The ".0" and "e0" forms equal the id in value but are read as doubles, so they do not count.
  // The two int32_t limits are accepted, and the values one step beyond them are not.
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
    // The limits are kept as numbers but are not this window's id, so their entries stay
    // unchecked. The row and the button's own answer must agree.
    const bool checked = c.expected_window == id;
    EXPECT_EQ(Rows(WorkspacesMenu(runner))[0], checked ? "[x] A" : "[ ] A");
    EXPECT_EQ(button->IsMenuCommandChecked(kFirst), checked);
  }
}

// The same stored list gives each window a different menu. An entry is checked when its window
// equals the session id of the window that was pressed, and several entries may be checked at
// once. A window with a checked entry is not offered "Save this window as a workspace".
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
  // The list has three entries, so kFirst - 1 and kFirst + 3 are the ids just outside it on either
  // side.
  for (int command :
       {kFirst - 1, kFirst + 3, kFirst + 1000, TabMenuButton::kWorkspacesSubmenuCommand,
        TabMenuButton::kManageWorkspacesCommand, IDC_TAB_SEARCH})
    EXPECT_FALSE(button->IsMenuCommandChecked(command)) << command;
}

// Each fixed item writes a request with an empty id and the id of the window whose menu was used,
// although the only entry in the list belongs to another window.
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
  // Because the entry names the other window, this one has no checked entry and still shows the
  // "Save" item that the last case selects.
  WriteWorkspaces(base::Value::List().Append(Workspace("a", "A", SessionIdOf(other.get()))));
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.action);
    // A step of 1.25 ms gives each case its own time and would expose an "at" rounded to whole
    // milliseconds.
    task_environment_.AdvanceClock(base::Microseconds(1250));
    views::MenuRunner* runner = Press(ButtonOf(window.get()));
    // The test clock moves only when told to, so the time read here is the one that the request
    // must carry.
    const double at = NowMs();
    ASSERT_TRUE(runner->SelectCommandForTesting(c.command_id, /*event_flags=*/4));
    EXPECT_FALSE(runner->IsRunning());
    // Compact, members in key order, "at" a double with its fraction.
    const std::string expected = std::string(R"({"action":")") + c.action + R"(","at":)" +
                                 *base::WriteJson(base::Value(at)) + R"(,"id":"","window":)" +
                                 base::NumberToString(id) + "}";
    // The raw text is compared as well as the parsed members, because a change of spacing or
    // member order would pass the parsed checks.
    EXPECT_EQ(RequestText(), expected);
    std::optional<base::Value::Dict> request = companion_.ReadWorkspaceRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->size(), 4u);
    EXPECT_EQ(*request->FindString("action"), c.action);
    EXPECT_EQ(*request->FindString("id"), "");
    EXPECT_EQ(request->FindInt("window"), id);
    // FindDouble also accepts an integer, so the stored type needs a check of its own.
    ASSERT_TRUE(request->Find("at")->is_double());
    EXPECT_EQ(request->FindDouble("at"), at);
  }
}

// An entry command is mapped back to its entry by index, so kFirst + 1 gives the second one. The
// quotes in its id must survive being written and read as JSON.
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

// Preference observers are told only when a value changes, so choosing the same entry twice has to
// produce two different texts. The time in "at" is what sets them apart.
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
  // 250 microseconds is 0.25 ms, so two choices within the same millisecond still differ.
  task_environment_.AdvanceClock(base::Microseconds(250));
  ASSERT_TRUE(Press(ButtonOf(window.get()))->SelectCommandForTesting(kFirst));
  const std::string second = RequestText();
  EXPECT_NE(first, second);
  EXPECT_EQ(changes, 2);
  EXPECT_DOUBLE_EQ(*companion_.ReadWorkspaceRequest()->FindDouble("at") - first_at, 0.25);
}

// The button resolves a choice against the entries read at the press, not against the current
// preference, so the user gets the entry that the open menu shows.
TEST_F(TabMenuButtonTest, AChangeWhileTheMenuIsOpenWaitsForTheNextPress) {
  auto window = OpenWindow();
  TabMenuButton* button = ButtonOf(window.get());
  const int32_t id = SessionIdOf(window.get());
  WriteWorkspaces(base::Value::List().Append(Workspace("old", "Old", id)));
  views::MenuRunner* runner = Press(button);
  const std::vector<std::string> open_rows = {"[x] Old", "---", "New workspace",
                                              "Manage workspaces\xE2\x80\xA6"};
  ASSERT_EQ(Rows(WorkspacesMenu(runner)), open_rows);

  // In the preference the first entry is now "new-1", but kFirst in the open menu still has to
  // mean "old".
  WriteWorkspaces(base::Value::List()
                      .Append(Workspace("new-1", "New one"))
                      .Append(Workspace("new-2", "New two")));
  EXPECT_EQ(Rows(WorkspacesMenu(runner)), open_rows);
  EXPECT_EQ(Rows(MainMenu(runner)), Concat(CommandRows(), {"---", "Workspaces >"}));
  ASSERT_TRUE(runner->SelectCommandForTesting(kFirst));
  EXPECT_EQ(*companion_.ReadWorkspaceRequest()->FindString("id"), "old");

  // The new press reads the new list. Neither entry names this window, so the "Save" item is back.
  runner = Press(button);
  EXPECT_EQ(Rows(WorkspacesMenu(runner)),
            (std::vector<std::string>{"[ ] New one", "[ ] New two", "---", "New workspace",
                                      "Save this window as a workspace",
                                      "Manage workspaces\xE2\x80\xA6"}));

  // Switched off while open: the open menu keeps its submenu.
  ASSERT_TRUE(companion_.SetWorkspaces(false, base::Value::List()).ok());
  // Submenu and entries both date from the last press, so kFirst + 1 still opens "new-2" although
  // the stored list is now empty.
  EXPECT_TRUE(WorkspacesMenu(runner));
  ASSERT_TRUE(runner->SelectCommandForTesting(kFirst + 1));
  EXPECT_EQ(*companion_.ReadWorkspaceRequest()->FindString("id"), "new-2");
  runner = Press(button);
  EXPECT_FALSE(WorkspacesMenu(runner));
  EXPECT_TRUE(button->workspaces_for_testing().empty());
  // An entry command of the last list does nothing now.
  const std::string before = RequestText();
  // Called on the button directly, as the new menu has no entry to select. The last press emptied
  // the entries, so kFirst maps to nothing and the earlier request stays in place.
  button->ExecuteCommand(kFirst, 0);
  EXPECT_EQ(RequestText(), before);
}

}  // namespace
}  // namespace vorn
