// The rail's two menus, driven as a user would: a right click on an app, a
// click on "Add to the sidebar", then a choice or a dismissal.

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/json/json_reader.h"
#include "base/strings/utf_string_conversions.h"
#include "base/time/time.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/vorn/test/rail_windows_test_base.h"
#include "chrome/browser/vorn/test/vorn_app_rail_test_api.h"
#include "chrome/browser/vorn/vorn_app_rail.h"
#include "chrome/browser/vorn/vorn_app_rail_prefs.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/web_contents.h"
#include "ui/base/models/menu_model.h"
#include "ui/views/controls/button/button.h"
#include "ui/views/controls/menu/menu_runner.h"
#include "ui/views/widget/widget.h"

namespace vorn {
namespace {

// Opens the rail's menus through the same entry points a right click or a button press uses, then
// inspects or operates whichever menu is open. The helpers hand back the open runner; tests read
// its model, choose a command or dismiss it. Effects are read from preference text: a request for
// the companion, or the open app. Requests carry the current time, so exact checks rely on the
// test clock, which moves only when a test advances it. Apps are set before a button is looked up,
// because each change of the preferences rebuilds the buttons.
class VornAppRailMenuTest : public RailWindowsTest {
 protected:
  // Right-clicks the app's button at |point|; the menu that opened, or null.
  views::MenuRunner* RightClick(views::Widget* window,
                                views::View* source,
                                const gfx::Point& point = gfx::Point(20, 30)) {
    // The public call of ContextMenuController leads to the rail's private
    // ShowContextMenuForViewImpl override. The source goes in unchecked, so tests can pass buttons
    // the rail has to refuse.
    RailOf(window)->ShowContextMenuForView(source, point, ui::mojom::MenuSourceType::kMouse);
    // The lookup takes no rail or window, so a test that expects null here first dismisses the
    // menu it opened before.
    return views::MenuRunner::GetOpenMenuRunnerForTesting();
  }
  views::MenuRunner* RightClickApp(views::Widget* window, const std::string& id) {
    // Finds the button anew on each call: a pointer kept across a change of the apps would refer
    // to a button that the rebuild removed.
    return RightClick(window, AppButton(window, id));
  }
  views::MenuRunner* ClickAdd(views::Widget* window) {
    Click(VornAppRailTestApi(RailOf(window)).add_button());
    return views::MenuRunner::GetOpenMenuRunnerForTesting();
  }
  // The menu as "label" for each item ("-" for a separator), "(off)" after
  // a disabled one.
  static std::vector<std::string> Items(views::MenuRunner* runner) {
    std::vector<std::string> items;
    ui::MenuModel* model = runner->GetModelForTesting();
    for (size_t i = 0; i < model->GetItemCount(); ++i) {
      // A separator is handled before the label and the enabled state are asked for, as neither
      // means anything for it.
      if (model->GetTypeAt(i) == ui::MenuModel::TYPE_SEPARATOR) {
        items.push_back("-");
        continue;
      }
      std::string item = base::UTF16ToUTF8(model->GetLabelAt(i));
      if (!model->IsEnabledAt(i))
        item += " (off)";
      items.push_back(item);
    }
    return items;
  }
  // Keyed by command id, so the comparison does not depend on the order of the items. The state is
  // asked of the model at the time of the call, which lets a test see an open menu change.
  static std::map<int, bool> EnabledById(views::MenuRunner* runner) {
    std::map<int, bool> enabled;
    ui::MenuModel* model = runner->GetModelForTesting();
    for (size_t i = 0; i < model->GetItemCount(); ++i) {
      if (model->GetTypeAt(i) != ui::MenuModel::TYPE_SEPARATOR)
        enabled[model->GetCommandIdAt(i)] = model->IsEnabledAt(i);
    }
    return enabled;
  }
  base::Value::Dict Request() {
    std::optional<base::Value::Dict> request = companion_.ReadSidebarRequest();
    // EXPECT, because ASSERT returns without a value and cannot be used in a function that returns
    // one. On failure the raw text is logged and the caller gets an empty dictionary.
    EXPECT_TRUE(request) << RawRequest();
    return request ? std::move(*request) : base::Value::Dict();
  }
  // The members of the request in the order the text has them.
  std::vector<std::string> RequestKeys() {
    // The parsed dictionary iterates in key order, so the written order has to be recovered from
    // the text. In {"action":"up","at":1.5,"id":"b:2"} the keys are found at 1, 15 and 24, and
    // sorting by these offsets gives action, at, id. The search includes the quotes and the colon
    // so that a value containing the key's letters does not match.
    const std::string raw = RawRequest();
    std::vector<std::pair<size_t, std::string>> found;
    for (const auto [key, value] : Request())
      found.emplace_back(raw.find("\"" + key + "\":"), key);
    std::sort(found.begin(), found.end());
    std::vector<std::string> keys;
    for (const auto& [position, key] : found)
      keys.push_back(key);
    return keys;
  }
  static double NowMs() {
    // Divides microseconds as a double to keep the fraction: 1500 microseconds give 1.5, where
    // InMilliseconds() would give 1.
    return (base::Time::Now() - base::Time::UnixEpoch()).InMicroseconds() / 1000.0;
  }
};

TEST_F(VornAppRailMenuTest, TheAppMenu) {
  views::Widget* window = OpenWindow();
  SetApps({"mail"});
  views::MenuRunner* runner = RightClickApp(window, "mail");
  ASSERT_TRUE(runner);
  EXPECT_EQ(runner, VornAppRailTestApi(RailOf(window)).menu_runner());
  EXPECT_EQ(VornAppRailTestApi(RailOf(window)).context_menu_app_id(), "mail");
  // With one app it can move neither way.
  EXPECT_EQ(Items(runner), (std::vector<std::string>{"Open in split view", "Open in a new tab", "-",
                                                     "Move up (off)", "Move down (off)", "-",
                                                     "Remove from sidebar"}));
  ui::MenuModel* model = runner->GetModelForTesting();
  // Plain numbers instead of the enum's names, so renumbering MenuCommand fails here. The menu's
  // order differs from the enum's, and indices 2 and 5 are left out because they are separators.
  EXPECT_EQ(model->GetCommandIdAt(0), 5);
  EXPECT_EQ(model->GetCommandIdAt(1), 4);
  EXPECT_EQ(model->GetCommandIdAt(3), 1);
  EXPECT_EQ(model->GetCommandIdAt(4), 2);
  EXPECT_EQ(model->GetCommandIdAt(6), 3);
  EXPECT_FALSE(model->IsItemCheckedAt(0));
  EXPECT_EQ(runner->run_types(), views::MenuRunner::CONTEXT_MENU);
  ASSERT_TRUE(runner->last_run_args_for_testing());
  const views::MenuRunner::RunArgs& args = *runner->last_run_args_for_testing();
  EXPECT_EQ(args.parent, window);
  EXPECT_EQ(args.button_controller, nullptr);
  // An empty rectangle at the clicked point: the menu is anchored to the pointer's position, not
  // to the button's bounds.
  EXPECT_EQ(args.anchor_bounds, gfx::Rect(20, 30, 0, 0));
  EXPECT_EQ(args.anchor, views::MenuAnchorPosition::kTopLeft);
  EXPECT_EQ(args.source_type, ui::mojom::MenuSourceType::kMouse);
}

TEST_F(VornAppRailMenuTest, MovesAreOffAtTheEnds) {
  views::Widget* window = OpenWindow();
  SetApps({"first", "middle", "last"});
  struct Case {
    const char* id;
    bool up;
    bool down;
  } cases[] = {{"first", false, true}, {"middle", true, true}, {"last", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    views::MenuRunner* runner = RightClickApp(window, c.id);
    ASSERT_TRUE(runner);
    EXPECT_EQ(EnabledById(runner),
              (std::map<int, bool>{{VornAppRail::kCommandMoveUp, c.up},
                                   {VornAppRail::kCommandMoveDown, c.down},
                                   {VornAppRail::kCommandRemove, true},
                                   {VornAppRail::kCommandOpenInNewTab, true},
                                   {VornAppRail::kCommandOpenInSplitView, true}}));
    // Closes this case's menu so that the next right click starts with none open.
    runner->DismissForTesting();
  }
}

// The companion may empty the apps while an app's menu is open: the menu
// stays, with nothing left to act on.
TEST_F(VornAppRailMenuTest, AnOpenAppMenuIsOffOnceTheAppsAreGone) {
  views::Widget* window = OpenWindow();
  SetApps({"mail"});
  views::MenuRunner* runner = RightClickApp(window, "mail");
  ASSERT_TRUE(runner);
  SetApps({});
  // Must stop the test on failure: the next check dereferences the runner, which would dangle if
  // the rebuild had replaced the menu.
  ASSERT_EQ(runner, views::MenuRunner::GetOpenMenuRunnerForTesting());
  EXPECT_EQ(EnabledById(runner),
            (std::map<int, bool>{{VornAppRail::kCommandMoveUp, false},
                                 {VornAppRail::kCommandMoveDown, false},
                                 {VornAppRail::kCommandRemove, false},
                                 {VornAppRail::kCommandOpenInNewTab, false},
                                 {VornAppRail::kCommandOpenInSplitView, false}}));
}

TEST_F(VornAppRailMenuTest, OnlyAppButtonsHaveTheMenu) {
  views::Widget* window = OpenWindow();
  SetApps({"mail"});
  base::Value::List earn;
  // The earn item points at the same app as the app button, so a refusal below depends on the kind
  // of button and not on the app behind it.
  earn.Append(base::Value::Dict().Set("id", "e").Set("name", "E").Set("url", "panel:mail"));
  SetEarn(std::move(earn));
  RightClickApp(window, "mail")->DismissForTesting();
  EXPECT_EQ(RightClick(window, EarnButton(window, "e")), nullptr);
  EXPECT_EQ(RightClick(window, VornAppRailTestApi(RailOf(window)).add_button()), nullptr);
  // Dismissing a menu keeps the id, as TheAddMenu checks, so it is the refused right clicks that
  // emptied it.
  EXPECT_EQ(VornAppRailTestApi(RailOf(window)).context_menu_app_id(), "");
  // Another window's app button is not this rail's.
  views::Widget* other = OpenWindow();
  // Both windows show an app with the id "mail", so the rail has to recognize its own button
  // rather than match the id.
  EXPECT_EQ(RightClick(window, AppButton(other, "mail")), nullptr);
}

TEST_F(VornAppRailMenuTest, AppRequests) {
  views::Widget* window = OpenWindow();
  // The app under test is in the middle, which leaves both moves enabled. Its id contains a colon,
  // and the request must carry it whole.
  SetApps({"a", "b:2", "c"});
  struct Case {
    int command;
    const char* action;
  } cases[] = {{VornAppRail::kCommandMoveUp, "up"},
               {VornAppRail::kCommandMoveDown, "down"},
               {VornAppRail::kCommandRemove, "remove"},
               {VornAppRail::kCommandOpenInNewTab, "open-tab"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    // With steps of 1.5 milliseconds, at least one of two neighbouring cases falls on a fraction
    // of a millisecond, so a time cut to whole milliseconds would be caught.
    task_environment_.FastForwardBy(base::Microseconds(1500));
    views::MenuRunner* runner = RightClickApp(window, "b:2");
    ASSERT_TRUE(runner);
    ASSERT_TRUE(runner->SelectCommandForTesting(c.command));
    EXPECT_EQ(RequestKeys(), (std::vector<std::string>{"action", "at", "id"}));
    base::Value::Dict request = Request();
    EXPECT_EQ(*request.FindString("action"), c.action);
    EXPECT_EQ(*request.FindString("id"), "b:2");
    // Milliseconds with the fraction kept.
    EXPECT_DOUBLE_EQ(*request.FindDouble("at"), NowMs());
    // None of the values here contains a space, so finding one would mean the JSON was not written
    // compactly.
    EXPECT_EQ(RawRequest().find(' '), std::string::npos);
    EXPECT_EQ(RawRequest().find('\n'), std::string::npos);
  }
  // The same request again is another text.
  const std::string before = RawRequest();
  // One microsecond changes "at" by 0.001. That matters because setting a preference to the value
  // it already has notifies no observer, so a repeated request with identical text would go
  // unnoticed.
  task_environment_.FastForwardBy(base::Microseconds(1));
  ASSERT_TRUE(
      RightClickApp(window, "b:2")->SelectCommandForTesting(VornAppRail::kCommandOpenInNewTab));
  EXPECT_NE(RawRequest(), before);
}

TEST_F(VornAppRailMenuTest, TheCompanionCarriesOutAMoveAndTheRailFollows) {
  views::Widget* window = OpenWindow();
  companion_.set_carry_out_sidebar_requests(true);
  ASSERT_TRUE(companion_.StartListening());
  SetApps({"a", "b", "c"});
  ASSERT_TRUE(RightClickApp(window, "c")->SelectCommandForTesting(VornAppRail::kCommandMoveUp));
  // Lets the posted work run before the buttons are read. They are expected to follow the
  // rewritten apps preference, where moving "c" up turns a, b, c into a, c, b.
  task_environment_.RunUntilIdle();
  std::vector<std::string> ids;
  for (const auto& entry : VornAppRailTestApi(RailOf(window)).app_buttons())
    ids.push_back(entry.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"a", "c", "b"}));
}

TEST_F(VornAppRailMenuTest, DismissingWritesNothing) {
  views::Widget* window = OpenWindow();
  SetApps({"a", "b"});
  RightClickApp(window, "a")->DismissForTesting();
  ClickAdd(window)->DismissForTesting();
  EXPECT_EQ(RawRequest(), "");
  EXPECT_EQ(OpenApp(), "");
  EXPECT_EQ(views::MenuRunner::GetOpenMenuRunnerForTesting(), nullptr);
  // A disabled item cannot be chosen either.
  views::MenuRunner* runner = RightClickApp(window, "a");
  // "a" is the first app, so Move up is disabled and the selection reports false.
  EXPECT_FALSE(runner->SelectCommandForTesting(VornAppRail::kCommandMoveUp));
  runner->DismissForTesting();
  EXPECT_EQ(RawRequest(), "");
}

TEST_F(VornAppRailMenuTest, OpenInSplitViewFromTheMenuIgnoresTheOpenMode) {
  views::Widget* window = OpenWindow();
  OpenTab(window, "https://start.test/");
  SetApps({"mail"});
  // Guards the premise: the mode asks for the panel, so the split view below can only come from
  // the chosen command.
  ASSERT_EQ(local_state()->GetString(kSidebarOpenMode), "panel");
  ASSERT_TRUE(
      RightClickApp(window, "mail")->SelectCommandForTesting(VornAppRail::kCommandOpenInSplitView));
  EXPECT_EQ(DescribeTabs(window), "https://start.test/| *https://mail.test/|");
  // The browser opens the split view itself, unlike "Open in a new tab", which sends the companion
  // an "open-tab" request.
  EXPECT_EQ(RawRequest(), "");
}

TEST_F(VornAppRailMenuTest, TheAddMenu) {
  views::Widget* window =
      OpenWindow(true, BrowserWindowInterface::TYPE_NORMAL, gfx::Rect(100, 50, 1000, 700));
  SetApps({"mail"});
  // The add button's bounds are compared below, and it has its size and position only after a
  // layout.
  Layout(window);
  RightClickApp(window, "mail")->DismissForTesting();
  // Shows that the id outlives the dismissed menu, so the empty id after the next click is the add
  // menu's doing.
  ASSERT_EQ(VornAppRailTestApi(RailOf(window)).context_menu_app_id(), "mail");
  views::MenuRunner* runner = ClickAdd(window);
  ASSERT_TRUE(runner);
  EXPECT_EQ(VornAppRailTestApi(RailOf(window)).context_menu_app_id(), "");
  // No tab: nothing to add.
  EXPECT_EQ(Items(runner), (std::vector<std::string>{"Add this page (off)", "Add a link\u2026"}));
  ui::MenuModel* model = runner->GetModelForTesting();
  EXPECT_EQ(model->GetCommandIdAt(0), 6);
  EXPECT_EQ(model->GetCommandIdAt(1), 7);
  EXPECT_EQ(runner->run_types(), views::MenuRunner::HAS_MNEMONICS);
  const views::MenuRunner::RunArgs& args = *runner->last_run_args_for_testing();
  EXPECT_EQ(args.parent, window);
  views::Button* add = VornAppRailTestApi(RailOf(window)).add_button();
  EXPECT_EQ(args.anchor_bounds, add->GetBoundsInScreen());
  EXPECT_EQ(args.anchor_bounds.size(), gfx::Size(36, 36));
  // Inside the 44-pixel rail a 36-pixel button starts at 8 at most, so a value of 100 or more
  // shows that the anchor is in screen coordinates.
  EXPECT_GE(args.anchor_bounds.x(), 100);
  EXPECT_EQ(static_cast<int>(args.anchor), 6);
  EXPECT_EQ(args.source_type, ui::mojom::MenuSourceType::kMouse);
}

TEST_F(VornAppRailMenuTest, AddThisPageIsForHttpsPagesOnly) {
  struct Case {
    const char* url;
    bool enabled;
  } cases[] = {
      {"https://news.test/story?id=4#top", true},
      {"http://news.test/", false},
      {"file:///home/user/page.html", false},
      {"chrome://settings/", false},
      {"chrome://newtab/", false},
      {"vorn://settings/", false},
      {"about:blank", false},
  };
  views::Widget* window = OpenWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    OpenTab(window, c.url);
    views::MenuRunner* runner = ClickAdd(window);
    EXPECT_EQ(EnabledById(runner),
              (std::map<int, bool>{{VornAppRail::kCommandAddThisPage, c.enabled},
                                   {VornAppRail::kCommandAddLink, true}}));
    // Chosen all the same (a stale menu), it sends nothing for other pages.
    RailOf(window)->ExecuteCommand(VornAppRail::kCommandAddThisPage, 0);
    if (!c.enabled) {
      EXPECT_EQ(RawRequest(), "");
    }
    runner->DismissForTesting();
    // Clears the request sent for the https page, which would otherwise fail the empty check of
    // the cases after it.
    local_state()->SetString(kSidebarRequest, "");
  }
  // The active tab counts, not the last one opened.
  OpenTab(window, "https://behind.test/", /*foreground=*/false);
  // The about:blank tab from the last case is still active, so the https page opened behind it
  // must not enable the item.
  EXPECT_EQ(EnabledById(ClickAdd(window))[6], false);
}

TEST_F(VornAppRailMenuTest, AddThisPageSendsTheAddressAndTitle) {
  views::Widget* window = OpenWindow();
  SetApps({"mail"});
  content::WebContents* page = OpenTab(window, "https://news.test/story?id=4#top");
  // The title is set on the committed entry as UTF-16. The request must hold it as UTF-8, with two
  // bytes for the accented letter and three for the dash.
  page->GetController().GetLastCommittedEntry()->SetTitle(u"Caf\u00e9 news \u2014 today");
  ASSERT_TRUE(ClickAdd(window)->SelectCommandForTesting(VornAppRail::kCommandAddThisPage));
  EXPECT_EQ(RequestKeys(), (std::vector<std::string>{"action", "at", "title", "url"}));
  base::Value::Dict request = Request();
  EXPECT_EQ(*request.FindString("action"), "add");
  EXPECT_EQ(*request.FindString("url"), "https://news.test/story?id=4#top");
  EXPECT_EQ(*request.FindString("title"), "Caf\xC3\xA9 news \xE2\x80\x94 today");
  EXPECT_DOUBLE_EQ(*request.FindDouble("at"), NowMs());
  EXPECT_FALSE(request.Find("id"));
}

TEST_F(VornAppRailMenuTest, AddALinkOpensThePanelForAddLink) {
  views::Widget* window = OpenWindow();
  SetApps({"mail"});
  ASSERT_TRUE(ClickAdd(window)->SelectCommandForTesting(VornAppRail::kCommandAddLink));
  // The text is a pseudo app id, a colon and the time stamp; the clock has not moved since the
  // choice, so the stamp can be compared exactly.
  EXPECT_EQ(OpenApp(), "add-link:" + NowStamp());
  EXPECT_TRUE(ShowsCompanionPanel(window));
  EXPECT_EQ(RawRequest(), "");
  // No app button is the pseudo app's.
  EXPECT_FALSE(IsHighlighted(AppButton(window, "mail")));
}

TEST_F(VornAppRailMenuTest, AddALinkWithoutTheCompanionPanelDoesNothing) {
  views::Widget* window = OpenWindow(/*with_companion_panel=*/false);
  SetApps({"mail"});
  // The item stays enabled without the panel and the selection succeeds; it is the command that
  // then leaves the open app untouched.
  ASSERT_TRUE(ClickAdd(window)->SelectCommandForTesting(VornAppRail::kCommandAddLink));
  EXPECT_EQ(OpenApp(), "");
}

TEST_F(VornAppRailMenuTest, EachMenuReplacesTheLastOne) {
  views::Widget* window = OpenWindow();
  SetApps({"a", "b"});
  views::MenuRunner* first = RightClickApp(window, "a");
  ASSERT_TRUE(first);
  // The first menu is deliberately left open. The rail owns a single runner, so the first pointer
  // is not used after this call.
  views::MenuRunner* second = RightClickApp(window, "b");
  ASSERT_TRUE(second);
  EXPECT_EQ(VornAppRailTestApi(RailOf(window)).menu_runner(), second);
  EXPECT_EQ(VornAppRailTestApi(RailOf(window)).context_menu_app_id(), "b");
  ASSERT_TRUE(second->SelectCommandForTesting(VornAppRail::kCommandRemove));
  EXPECT_EQ(*Request().FindString("id"), "b");
  // The choice leaves the id, the model and the runner in place.
  EXPECT_EQ(VornAppRailTestApi(RailOf(window)).context_menu_app_id(), "b");
  EXPECT_EQ(VornAppRailTestApi(RailOf(window)).menu_runner(), second);
}

}  // namespace
}  // namespace vorn
