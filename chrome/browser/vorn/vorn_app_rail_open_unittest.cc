// Opening apps from the rail: the companion extension's side panel, split
// view, earn items, and the extension's one-shot commands, across windows.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/json/json_reader.h"
#include "base/time/time.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/side_panel/side_panel_ui.h"
#include "chrome/browser/ui/tabs/public/tab_interface.h"
#include "chrome/browser/ui/tabs/split_tab_data.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/side_panel/side_panel.h"
#include "chrome/browser/ui/views/side_panel/side_panel_entry.h"
#include "chrome/browser/ui/views/side_panel/side_panel_registry.h"
#include "chrome/browser/vorn/test/rail_windows_test_base.h"
#include "chrome/browser/vorn/test/vorn_app_rail_test_api.h"
#include "chrome/browser/vorn/vorn_app_rail.h"
#include "chrome/browser/vorn/vorn_app_rail_prefs.h"
#include "chrome/browser/vorn/vorn_constants.h"
#include "components/prefs/pref_change_registrar.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_contents.h"
#include "ui/views/view_observer.h"
#include "ui/views/widget/widget.h"

namespace vorn {
namespace {

// Records the view's own visibility after each change, in order, so a test can tell that a panel
// never hid even for a moment. It removes itself on destruction, so the view must outlive it.
class VisibilityRecorder : public views::ViewObserver {
 public:
  explicit VisibilityRecorder(views::View* view) : view_(view) { view_->AddObserver(this); }
  ~VisibilityRecorder() override { view_->RemoveObserver(this); }
  void OnViewVisibilityChanged(views::View* observed_view, views::View* starting_view) override {
    events.push_back(observed_view->GetVisible());
  }
  std::vector<bool> events;

 private:
  views::View* const view_;
};

using VornAppRailOpenTest = RailWindowsTest;

// Follows one app through the whole toggle and checks the pref, the panel, the rail's stored id
// and the highlight at each end, with a second window as the control.
TEST_F(VornAppRailOpenTest, ClickingAnAppOpensItAndClickingItAgainCloses) {
  // Opened first, so that the window under test is the active one.
  views::Widget* other = OpenWindow();
  views::Widget* window = OpenWindow();
  SetApps({"mail", "chat"});
  ASSERT_TRUE(window->IsActive());

  // The write comes before the panel opens, and every window hears it.
  std::vector<bool> panel_open_at_write;
  // Samples the panel at the very moment of the write, which the checks after the click could not
  // tell apart from the end state.
  PrefChangeRegistrar registrar;
  registrar.Init(local_state());
  registrar.Add(kSidebarOpenApp, base::BindRepeating(
                                     [](std::vector<bool>* seen, views::Widget* window) {
                                       seen->push_back(ShowsCompanionPanel(window));
                                     },
                                     &panel_open_at_write, window));

  ClickApp(window, "mail");
  // The clock is simulated and does not advance between the click and this check, so the stamp can
  // be compared exactly.
  EXPECT_EQ(OpenApp(), "mail:" + NowStamp());
  EXPECT_EQ(companion_.ReadOpenApp(), "mail");
  EXPECT_TRUE(ShowsCompanionPanel(window));
  EXPECT_EQ(VornAppRailTestApi(RailOf(window)).active_app_id(), "mail");
  EXPECT_TRUE(IsHighlighted(AppButton(window, "mail")));
  EXPECT_FALSE(IsHighlighted(AppButton(window, "chat")));
  // The other window's panel shows nothing: it highlights nothing.
  EXPECT_EQ(VornAppRailTestApi(RailOf(other)).active_app_id(), "");
  // The other rail heard the same pref change, but its own panel is closed, so it must not take
  // over the app.
  EXPECT_FALSE(IsHighlighted(AppButton(other, "mail")));
  // A single false means that the click wrote the pref exactly once, and did so before the panel
  // showed the companion.
  EXPECT_EQ(panel_open_at_write, (std::vector<bool>{false}));

  // The second click meets both toggle conditions: the panel shows an extension and the active app
  // is "mail".
  ClickApp(window, "mail");
  EXPECT_EQ(OpenApp(), "");
  EXPECT_FALSE(PanelOf(window)->GetVisible());
  EXPECT_EQ(VornAppRailTestApi(RailOf(window)).active_app_id(), "");
  EXPECT_FALSE(IsHighlighted(AppButton(window, "mail")));
}

// Switching apps must reuse the open panel, not close and reopen it, which would show as a false
// followed by a true in the recorder.
TEST_F(VornAppRailOpenTest, AnotherAppOpensWithoutClosingThePanel) {
  views::Widget* window = OpenWindow();
  SetApps({"mail", "chat"});
  ClickApp(window, "mail");
  // Created after the first click, so the panel's first opening is not among the events.
  VisibilityRecorder recorder(PanelOf(window));
  // Moves the clock so that the stamp of the second click differs from that of the first.
  task_environment_.FastForwardBy(base::Seconds(3));
  ClickApp(window, "chat");
  EXPECT_TRUE(recorder.events.empty());
  EXPECT_TRUE(ShowsCompanionPanel(window));
  EXPECT_EQ(OpenApp(), "chat:" + NowStamp());
  EXPECT_TRUE(IsHighlighted(AppButton(window, "chat")));
  EXPECT_FALSE(IsHighlighted(AppButton(window, "mail")));
}

// active_app_id_ alone must not decide the toggle. Turning to another entry keeps the panel
// visible, so OnViewVisibilityChanged does not run its closing branch and the id "mail" stays
// behind.
TEST_F(VornAppRailOpenTest, ClickingTheOpenAppWhileThePanelShowsAnotherEntryOpensItAgain) {
  views::Widget* window = OpenWindow();
  SetApps({"mail"});
  ClickApp(window, "mail");
  ASSERT_EQ(VornAppRailTestApi(RailOf(window)).active_app_id(), "mail");

  // The user turns the open side panel to the bookmarks.
  SidePanelUI* ui = UiOf(window);
  const SidePanelEntry::Key bookmarks(SidePanelEntry::Id::kBookmarks);
  // The entry has to be in the window's registry before its unique key can be looked up and shown.
  ui->GetWindowRegistry()->Register(std::make_unique<SidePanelEntry>(bookmarks));
  ui->Show(*ui->GetUniqueKeyForKey(bookmarks));
  ASSERT_TRUE(PanelOf(window)->GetVisible());
  ASSERT_FALSE(ShowsCompanionPanel(window));

  // The app is not what the panel shows, so the click opens it, not closes.
  task_environment_.FastForwardBy(base::Seconds(2));
  // The two seconds passed give this click its own stamp, so the check of the pref below proves a
  // second write.
  ClickApp(window, "mail");
  EXPECT_TRUE(ShowsCompanionPanel(window));
  EXPECT_EQ(OpenApp(), "mail:" + NowStamp());
  EXPECT_EQ(VornAppRailTestApi(RailOf(window)).active_app_id(), "mail");
  EXPECT_TRUE(IsHighlighted(AppButton(window, "mail")));
}

// The near misses differ from "split" in case, in a trailing space or altogether, and each must
// fall back to the side panel.
TEST_F(VornAppRailOpenTest, OnlyExactlySplitOpensSplitView) {
  struct Case {
    const char* mode;
    bool split;
  } cases[] = {
      {"split", true}, {"Split", false}, {"split ", false}, {"panel", false}, {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    views::Widget* window = OpenWindow();
    OpenTab(window, "https://start.test/");
    SetApps({"mail"});
    SetPref(kSidebarOpenMode, base::Value(c.mode));
    ClickApp(window, "mail");
    if (c.split) {
      // In the described tabs, "*" marks the active tab and "|" a tab that belongs to a split.
      // Here the two are paired and the app's tab is in front.
      EXPECT_EQ(DescribeTabs(window), "https://start.test/| *https://mail.test/|");
      // Split view never writes the open app pref.
      EXPECT_EQ(OpenApp(), "");
      EXPECT_FALSE(PanelOf(window)->GetVisible());
    } else {
      EXPECT_EQ(DescribeTabs(window), "*https://start.test/");
      EXPECT_EQ(companion_.ReadOpenApp(), "mail");
      EXPECT_TRUE(ShowsCompanionPanel(window));
    }
    // Windows and prefs outlast a round of the loop, so both are put back; otherwise the next case
    // would start with "mail" already named.
    CloseWindow(window);
    SetPref(kSidebarOpenApp, base::Value(""));
  }
}

// The panel is opened in the normal mode first and the mode changed afterwards, so the click meets
// an app that would otherwise be toggled shut.
TEST_F(VornAppRailOpenTest, InSplitModeTheOpenAppDoesNotCloseThePanel) {
  views::Widget* window = OpenWindow();
  OpenTab(window, "https://start.test/");
  SetApps({"mail"});
  ClickApp(window, "mail");
  ASSERT_TRUE(ShowsCompanionPanel(window));
  SetPref(kSidebarOpenMode, base::Value("split"));
  ClickApp(window, "mail");
  EXPECT_TRUE(ShowsCompanionPanel(window));
  EXPECT_EQ(companion_.ReadOpenApp(), "mail");
  EXPECT_EQ(DescribeTabs(window), "https://start.test/| *https://mail.test/|");
}

// The active tab sits between two others, so a wrong index would pair the wrong neighbour or put
// the new tab in the wrong place.
TEST_F(VornAppRailOpenTest, SplitViewPairsTheNewTabWithTheActiveOne) {
  views::Widget* window = OpenWindow();
  OpenTab(window, "https://one.test/");
  content::WebContents* start = OpenTab(window, "https://start.test/");
  // Opened in the background to keep "start" active; it must end up after the new pair and outside
  // it.
  OpenTab(window, "https://three.test/", /*foreground=*/false);
  SetApps({"mail"});
  SetPref(kSidebarOpenMode, base::Value("split"));
  ClickApp(window, "mail");
  EXPECT_EQ(DescribeTabs(window),
            "https://one.test/ https://start.test/| *https://mail.test/| https://three.test/");
  TabStripModel* tabs = TabsOf(window);
  const std::optional<split_tabs::SplitTabId> split = tabs->GetActiveTab()->GetSplit();
  ASSERT_TRUE(split);
  const split_tabs::SplitTabData* data = tabs->GetSplitData(*split);
  ASSERT_NE(data, nullptr);
  // The tab that was active comes first in the split, and the new one second.
  EXPECT_EQ(data->ListTabs()[0]->GetContents(), start);
  EXPECT_DOUBLE_EQ(data->visual_data().split_ratio(), 0.5);
  EXPECT_EQ(data->visual_data().split_layout(), split_tabs::SplitTabLayout::kVertical);
  EXPECT_EQ(data->source(), split_tabs::SplitTabCreatedSource::kToolbarButton);
  // The last activation recorded by the strip is the one made by OpenInSplitView, and it must not
  // pass for a user's click.
  ASSERT_TRUE(tabs->last_user_gesture_for_testing());
  EXPECT_EQ(tabs->last_user_gesture_for_testing()->type,
            TabStripUserGestureDetails::GestureType::kNone);
}

TEST_F(VornAppRailOpenTest, SplitViewLeavesAnExistingSplitAlone) {
  views::Widget* window = OpenWindow();
  OpenTab(window, "https://start.test/");
  SetApps({"mail", "chat"});
  SetPref(kSidebarOpenMode, base::Value("split"));
  ClickApp(window, "mail");
  ASSERT_EQ(DescribeTabs(window), "https://start.test/| *https://mail.test/|");
  // The active tab is in a split now: the next app opens behind, then comes
  // to the front on its own.
  ClickApp(window, "chat");
  EXPECT_EQ(DescribeTabs(window), "https://start.test/| https://mail.test/| *https://chat.test/");
}

// With no active tab there is nothing to pair with: the split is skipped, but the tab must still
// be activated.
TEST_F(VornAppRailOpenTest, SplitViewInAnEmptyWindowJustOpensTheTab) {
  views::Widget* window = OpenWindow();
  SetApps({"mail"});
  SetPref(kSidebarOpenMode, base::Value("split"));
  ClickApp(window, "mail");
  EXPECT_EQ(DescribeTabs(window), "*https://mail.test/");
}

// Each list is opened by the id "a". The cases cover duplicates, addresses that do not parse or
// are not strings, schemes that are refused, and an item without an address beside another that
// has one.
TEST_F(VornAppRailOpenTest, SplitViewTakesTheLastItemWithTheIdAndWebAddressesOnly) {
  struct Case {
    const char* apps;
    const char* opened;  // empty: nothing opens
  } cases[] = {
      {R"([{"id":"a","name":"A","url":"https://one.test/"},
           {"id":"a","name":"A again","url":"https://two.test/"}])",
       "https://two.test/"},
      // The last match wins even when its address does not parse.
      {R"([{"id":"a","name":"A","url":"https://one.test/"},{"id":"a","name":"A","url":"::"}])", ""},
      // Items without a string address are skipped, not matched.
      {R"([{"id":"a","name":"A","url":"https://one.test/"},{"id":"a","name":"A","url":5}])",
       "https://one.test/"},
      {R"([{"id":"a","name":"A","url":"http://plain.test/"}])", "http://plain.test/"},
      {R"([{"id":"a","name":"A","url":"file:///etc/hosts"}])", ""},
      {R"([{"id":"a","name":"A","url":"chrome://settings/"}])", ""},
      {R"([{"id":"a","name":"A"}])", ""},
      {R"([{"id":"b","name":"B","url":"https://b.test/"},{"id":"a","name":"A"}])", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.apps);
    views::Widget* window = OpenWindow();
    OpenTab(window, "https://start.test/");
    // The lists are given as JSON so that wrong types, such as a number for the address, can be
    // put in.
    std::optional<base::Value> apps = base::JSONReader::Read(c.apps);
    ASSERT_TRUE(apps && apps->is_list());
    SetAppList(std::move(*apps).TakeList());
    SetPref(kSidebarOpenMode, base::Value("split"));
    ClickApp(window, "a");
    // Looks at the first character: an empty string means that the start tab must stay alone and
    // unsplit.
    if (*c.opened) {
      EXPECT_EQ(DescribeTabs(window), std::string("https://start.test/| *") + c.opened + "|");
    } else {
      EXPECT_EQ(DescribeTabs(window), "*https://start.test/");
    }
    CloseWindow(window);
  }
}

TEST_F(VornAppRailOpenTest, IdsMayHoldColons) {
  views::Widget* first = OpenWindow();
  views::Widget* second = OpenWindow();
  SetApps({"work:mail", "chat"});
  Activate(first);
  // Opening an app in each window leaves both panels showing the extension, which is what lets
  // both rails follow the later id.
  ClickApp(first, "chat");
  Activate(second);
  ClickApp(second, "work:mail");
  // The id has a colon of its own, so the value holds two, and only the text after the last is the
  // time.
  EXPECT_EQ(OpenApp(), "work:mail:" + NowStamp());
  EXPECT_EQ(companion_.ReadOpenApp(), "work:mail");
  // Both panels show the extension: both highlight the app it names.
  for (views::Widget* window : {first, second}) {
    EXPECT_EQ(VornAppRailTestApi(RailOf(window)).active_app_id(), "work:mail");
    EXPECT_TRUE(IsHighlighted(AppButton(window, "work:mail")));
    EXPECT_FALSE(IsHighlighted(AppButton(window, "chat")));
  }
}

// One pref write reaches two rails in different states: where the extension panel shows, the
// highlight stays; where it does not, both the highlight and the expansion are dropped.
TEST_F(VornAppRailOpenTest, AnEmptiedOpenAppKeepsTheHighlightWhereThePanelShowsTheExtension) {
  views::Widget* showing = OpenWindow();
  views::Widget* closed = OpenWindow();
  SetApps({"mail"});
  Activate(showing);
  ClickApp(showing, "mail");
  // The other window's panel was widened by the extension while closed.
  Activate(closed);
  ASSERT_TRUE(companion_.SendExpand(true).ok());
  ASSERT_TRUE(VornAppRailTestApi(RailOf(closed)).side_panel_expanded());
  // Planted by hand, since a rail with a closed panel does not get an active app from the pref.
  // Without it the later check for an empty id would hold from the start.
  VornAppRailTestApi(RailOf(closed)).set_active_app_id("mail");

  SetPref(kSidebarOpenApp, base::Value(""));
  EXPECT_EQ(VornAppRailTestApi(RailOf(showing)).active_app_id(), "mail");
  EXPECT_TRUE(IsHighlighted(AppButton(showing, "mail")));
  EXPECT_EQ(VornAppRailTestApi(RailOf(closed)).active_app_id(), "");
  EXPECT_FALSE(VornAppRailTestApi(RailOf(closed)).side_panel_expanded());

  // Naming another app moves the highlight where the panel shows.
  SetApps({"mail", "chat"});
  // The number after the colon is not checked, so any text serves as the stamp here.
  SetPref(kSidebarOpenApp, base::Value("chat:17"));
  EXPECT_TRUE(IsHighlighted(AppButton(showing, "chat")));
  EXPECT_FALSE(IsHighlighted(AppButton(closed, "chat")));
  // A value without a colon names nothing: the highlight stays.
  SetPref(kSidebarOpenApp, base::Value("mail"));
  EXPECT_TRUE(IsHighlighted(AppButton(showing, "chat")));
}

// Closing the panel outside the rail has to leave the same state as clicking the app again: an
// empty pref, no active app, no highlight and no expansion.
TEST_F(VornAppRailOpenTest, ThePanelHidingForgetsTheActiveApp) {
  views::Widget* window = OpenWindow();
  SetApps({"mail"});
  ClickApp(window, "mail");
  // Expanding first makes the width part of what the hiding must undo.
  ASSERT_TRUE(companion_.SendExpand(true).ok());
  ASSERT_TRUE(VornAppRailTestApi(RailOf(window)).side_panel_expanded());
  // The user closes the panel with its own close button.
  UiOf(window)->Close();
  EXPECT_EQ(OpenApp(), "");
  EXPECT_EQ(VornAppRailTestApi(RailOf(window)).active_app_id(), "");
  EXPECT_FALSE(IsHighlighted(AppButton(window, "mail")));
  EXPECT_FALSE(VornAppRailTestApi(RailOf(window)).side_panel_expanded());
  // Opened again, the panel has its own width back.
  ClickApp(window, "mail");
  // Without the reset on hiding, the expanded width of 100000 would still be in force here.
  EXPECT_EQ(PanelOf(window)->GetPreferredSize().width(),
            SidePanelEntry::kSidePanelDefaultContentWidth);
}

// Counterpart of the test above: a rail without an active app must not empty a pref that it does
// not stand for.
TEST_F(VornAppRailOpenTest, ThePanelHidingWithoutAnActiveAppLeavesOpenAppAlone) {
  views::Widget* window = OpenWindow();
  SetApps({"mail"});
  // The extension opened its panel itself and named an app.
  ShowCompanionPanel(window);
  SetPref(kSidebarOpenApp, base::Value("mail:5"));
  ASSERT_EQ(VornAppRailTestApi(RailOf(window)).active_app_id(), "mail");
  // Clears only the rail's own id; the pref keeps "mail:5", so the close that follows is the one
  // thing that could empty it.
  VornAppRailTestApi(RailOf(window)).set_active_app_id("");
  UiOf(window)->Close();
  EXPECT_EQ(OpenApp(), "mail:5");
}

// Each value is applied from both states, 16 changes in all, because a value that matches the
// present state takes the early return while the others must set or restore the width.
TEST_F(VornAppRailOpenTest, ExpandValues) {
  struct Case {
    const char* value;
    bool expanded;
  } cases[] = {
      {"1:", true},  {"1:a:b", true}, {"1", false},  {"", false},
      {"0:", false}, {"10:", false},  {"1:x", true}, {"2:1:", false},
  };
  views::Widget* window = OpenWindow();
  SetApps({"mail"});
  ClickApp(window, "mail");
  SidePanel* panel = PanelOf(window);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // From each state to the value's.
    for (bool expanded_before : {false, true}) {
      // Brings the rail to a known state before the value under test, whatever the round before
      // left.
      SetPref(kSidebarExpand, base::Value(expanded_before ? "1:before" : "0:before"));
      ASSERT_EQ(VornAppRailTestApi(RailOf(window)).side_panel_expanded(), expanded_before);
      SetPref(kSidebarExpand, base::Value(c.value));
      EXPECT_EQ(VornAppRailTestApi(RailOf(window)).side_panel_expanded(), c.expanded);
      // 100000 repeats kExpandedSidePanelWidth, which is private to its source file; the two must
      // be changed together.
      EXPECT_EQ(panel->GetPreferredSize().width(),
                c.expanded ? 100000 : SidePanelEntry::kSidePanelDefaultContentWidth);
    }
  }
}

// Tells "already expanded" from "expanded again": the second command must not touch the width.
TEST_F(VornAppRailOpenTest, ExpandingTwiceChangesNothingMore) {
  views::Widget* window = OpenWindow();
  SetApps({"mail"});
  ClickApp(window, "mail");
  ASSERT_TRUE(companion_.SendExpand(true).ok());
  // Something else sized the panel meanwhile.
  PanelOf(window)->SetPreferredSize(gfx::Size(500, 1));
  ASSERT_TRUE(companion_.SendExpand(true).ok());
  // 500 survives because the handler returns once it finds the flag already set.
  EXPECT_EQ(PanelOf(window)->GetPreferredSize().width(), 500);
  // Collapsing still works after the outside change, as it goes by the flag and not by the present
  // width.
  ASSERT_TRUE(companion_.SendExpand(false).ok());
  EXPECT_EQ(PanelOf(window)->GetPreferredSize().width(),
            SidePanelEntry::kSidePanelDefaultContentWidth);
}

// Both windows hear each command. The inactive one is given an open panel and a tab, so that
// obeying either command by mistake would show.
TEST_F(VornAppRailOpenTest, OnlyTheActiveWindowObeysCommands) {
  views::Widget* inactive = OpenWindow();
  views::Widget* active = OpenWindow();
  OpenTab(inactive, "https://start.test/");
  OpenTab(active, "https://start.test/");
  SetApps({"mail"});
  // Gives the split command something to close in this window; the panel must still be open
  // afterwards.
  ShowCompanionPanel(inactive);
  ASSERT_TRUE(active->IsActive());
  ASSERT_FALSE(inactive->IsActive());

  ASSERT_TRUE(companion_.SendExpand(true).ok());
  ASSERT_TRUE(companion_.SendSplit("mail").ok());
  EXPECT_TRUE(VornAppRailTestApi(RailOf(active)).side_panel_expanded());
  EXPECT_EQ(DescribeTabs(active), "https://start.test/| *https://mail.test/|");
  EXPECT_FALSE(VornAppRailTestApi(RailOf(inactive)).side_panel_expanded());
  EXPECT_EQ(DescribeTabs(inactive), "*https://start.test/");
  EXPECT_TRUE(ShowsCompanionPanel(inactive));

  // Becoming active later does not replay them.
  Activate(inactive);
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(VornAppRailTestApi(RailOf(inactive)).side_panel_expanded());
  EXPECT_EQ(DescribeTabs(inactive), "*https://start.test/");
  EXPECT_EQ(PanelOf(inactive)->GetPreferredSize().width(),
            SidePanelEntry::kSidePanelDefaultContentWidth);
}

// The colon alone decides whether a value is a command. Once it is one, the panel closes even when
// the id matches no app and no tab opens.
TEST_F(VornAppRailOpenTest, SplitCommands) {
  struct Case {
    const char* value;
    bool closes_panel;
    const char* tabs;
  } cases[] = {
      {"mail:n1", true, "https://start.test/| *https://mail.test/|"},
      // Everything before the last colon is the id.
      {"work:mail:n2", true, "https://start.test/| *https://work-mail.test/|"},
      {"mail", false, "*https://start.test/"},
      {"", false, "*https://start.test/"},
      // A leading colon names the empty id: no app, but the panel closes.
      {":n3", true, "*https://start.test/"},
      {"nobody:n4", true, "*https://start.test/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    views::Widget* window = OpenWindow();
    OpenTab(window, "https://start.test/");
    base::Value::List apps;
    apps.Append(App("mail", "Mail", "https://mail.test/"));
    apps.Append(App("work:mail", "Work mail", "https://work-mail.test/"));
    SetAppList(std::move(apps));
    // Puts a different value in place first, so that each case, the empty one included, is a real
    // change that the observers hear. It comes before the panel is shown because it is itself a
    // command that would close it; no app has the id "other", so no tab opens.
    SetPref(kSidebarSplit, base::Value("other:n0"));
    ShowCompanionPanel(window);
    SetPref(kSidebarSplit, base::Value(c.value));
    EXPECT_EQ(PanelOf(window)->GetVisible(), !c.closes_panel);
    EXPECT_EQ(DescribeTabs(window), c.tabs);
    CloseWindow(window);
  }
}

// The entry lookup comes before any write in OpenApp, so the earlier "chat:3" must survive the
// click, and "mail" must not be highlighted.
TEST_F(VornAppRailOpenTest, AWindowWithoutTheCompanionPanelChangesNothing) {
  views::Widget* window = OpenWindow(/*with_companion_panel=*/false);
  SetApps({"mail"});
  SetPref(kSidebarOpenApp, base::Value("chat:3"));
  ClickApp(window, "mail");
  EXPECT_EQ(OpenApp(), "chat:3");
  EXPECT_FALSE(PanelOf(window)->GetVisible());
  EXPECT_FALSE(IsHighlighted(AppButton(window, "mail")));
}

// Here the window has no companion entry and only the tab's registry holds one; the lookup by key
// must find it there too.
TEST_F(VornAppRailOpenTest, ACompanionPanelOfTheActiveTabAlsoOpens) {
  views::Widget* window = OpenWindow(/*with_companion_panel=*/false);
  content::WebContents* tab = OpenTab(window, "https://start.test/");
  SidePanelRegistry::GetDeprecated(tab)->Register(std::make_unique<SidePanelEntry>(
      SidePanelEntry::Key(SidePanelEntry::Id::kExtension, kVornExtensionId)));
  SetApps({"mail"});
  ClickApp(window, "mail");
  EXPECT_TRUE(ShowsCompanionPanel(window));
  EXPECT_EQ(companion_.ReadOpenApp(), "mail");
}

// Covers the three outcomes of an earn item: an app in the panel, a tab, or nothing. The refused
// cases include plain http, a script address, text that is no address and a prefix in the wrong
// case.
TEST_F(VornAppRailOpenTest, EarnItems) {
  struct Case {
    const char* url;
    // What the click leaves: the tabs, and the app open in the panel.
    const char* tabs;
    const char* open_app;
  } cases[] = {
      {"panel:mail", "*https://start.test/", "mail"},
      {"https://earn.test/offer", "https://start.test/ *https://earn.test/offer", ""},
      // A tab showing the address already is brought to the front.
      {"https://start.test/", "*https://start.test/", ""},
      {"chrome-extension://dopehphockekfopobbegdgfcdpgoalbn/earn.html",
       "https://start.test/ *chrome-extension://dopehphockekfopobbegdgfcdpgoalbn/earn.html", ""},
      {"http://earn.test/", "*https://start.test/", ""},
      {"javascript:alert(1)", "*https://start.test/", ""},
      {"not a url", "*https://start.test/", ""},
      {"Panel:mail", "*https://start.test/", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    views::Widget* other = OpenWindow();
    views::Widget* window = OpenWindow();
    OpenTab(window, "https://start.test/");
    SetApps({"mail"});
    base::Value::List earn;
    earn.Append(base::Value::Dict().Set("id", "e").Set("name", "Earn").Set("url", c.url));
    SetEarn(std::move(earn));
    // The click goes to a window in the background, so the later IsActive check shows whether the
    // click itself raised it.
    Activate(other);
    Click(EarnButton(window, "e"));
    EXPECT_EQ(DescribeTabs(window), c.tabs);
    EXPECT_EQ(companion_.ReadOpenApp(), c.open_app);
    // A web address brings its window to the front.
    const bool opened_tab = std::string(c.tabs) != "*https://start.test/" ||
                            std::string(c.url) == "https://start.test/";
    // Panel items and refused addresses leave the window where it was; only a navigation, to a new
    // tab or to one already open, brings it forward.
    EXPECT_EQ(window->IsActive(), opened_tab);
    CloseWindow(window);
    CloseWindow(other);
    // The "panel:mail" case leaves an app in the pref, which would otherwise reach the next round
    // and fail its check for an empty one.
    SetPref(kSidebarOpenApp, base::Value(""));
  }
}

// The earn item passes its id to the same handler as the app button, so a second click closes the
// panel, and both buttons gain and lose the highlight together.
TEST_F(VornAppRailOpenTest, APanelEarnItemTogglesLikeItsApp) {
  views::Widget* window = OpenWindow();
  SetApps({"mail"});
  base::Value::List earn;
  earn.Append(base::Value::Dict().Set("id", "e").Set("name", "Earn").Set("url", "panel:mail"));
  SetEarn(std::move(earn));
  Click(EarnButton(window, "e"));
  EXPECT_TRUE(ShowsCompanionPanel(window));
  EXPECT_TRUE(IsHighlighted(AppButton(window, "mail")));
  EXPECT_TRUE(IsHighlighted(EarnButton(window, "e")));
  Click(EarnButton(window, "e"));
  EXPECT_FALSE(PanelOf(window)->GetVisible());
  EXPECT_EQ(OpenApp(), "");
  EXPECT_FALSE(IsHighlighted(EarnButton(window, "e")));
}

// The address opens as a full tab in front of the start tab, neither in the side panel nor in a
// split.
TEST_F(VornAppRailOpenTest, TheAccountItemOpensItsAddress) {
  views::Widget* window = OpenWindow();
  OpenTab(window, "https://start.test/");
  ASSERT_TRUE(
      companion_
          .SetAccount(base::Value::Dict().Set("url", "https://account.test/").Set("initial", "V"))
          .ok());
  Click(VornAppRailTestApi(RailOf(window)).account_button());
  EXPECT_EQ(DescribeTabs(window), "https://start.test/ *https://account.test/");
}

// The open mode is set to split on purpose: split view itself would need no side panel, yet the
// missing SidePanelUI must stop the click before the mode is read.
TEST_F(VornAppRailOpenTest, AppsDoNothingInAPopup) {
  views::Widget* popup =
      OpenWindow(/*with_companion_panel=*/false, BrowserWindowInterface::TYPE_POPUP);
  SetApps({"mail"});
  ASSERT_EQ(UiOf(popup), nullptr);
  SetPref(kSidebarOpenMode, base::Value("split"));
  ClickApp(popup, "mail");
  EXPECT_EQ(TabsOf(popup)->count(), 0);
  EXPECT_EQ(OpenApp(), "");
}

}  // namespace
}  // namespace vorn
