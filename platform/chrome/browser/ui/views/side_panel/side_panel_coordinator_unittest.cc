/*
 * Exercises the coordinator through real browser windows: which windows have one, how keys resolve
 * between tab and window entries, how showing and closing drive the view, and how saved widths are
 * restored. The tests register plain entries directly and need no extensions, since a key is just
 * an id and a string. The windows share the fixture's profile, and with it the saved widths.
 */
#include "chrome/browser/ui/views/side_panel/side_panel_coordinator.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "base/values.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_navigator.h"
#include "chrome/browser/ui/side_panel/side_panel_ui.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/ui/views/side_panel/side_panel.h"
#include "chrome/browser/ui/views/side_panel/side_panel_registry.h"
#include "chrome/test/base/scoped_testing_local_state.h"
#include "chrome/test/base/testing_profile.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_contents.h"
#include "ui/views/view_observer.h"
#include "ui/views/widget/widget.h"

namespace {

constexpr char kExtensionA[] = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
constexpr char kExtensionB[] = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";

class VisibilityRecorder : public views::ViewObserver {
 public:
  // Logs the observed view's own visibility at each notification, so the list gives both the order
  // and the number of changes.
  void OnViewVisibilityChanged(views::View* observed_view, views::View* starting_view) override {
    events.push_back(observed_view->GetVisible());
  }
  std::vector<bool> events;
};

class SidePanelCoordinatorTest : public testing::Test {
 protected:
  std::unique_ptr<views::Widget> OpenWindow(
      BrowserWindowInterface::Type type = BrowserWindowInterface::TYPE_NORMAL) {
    return BrowserView::CreateBrowserWindow(
        Browser::Create(Browser::CreateParams(type, &profile_, true)), gfx::Rect(0, 0, 900, 600));
  }
  static BrowserView* ViewOf(views::Widget* widget) {
    return static_cast<BrowserView*>(widget->GetContentsView());
  }
  static SidePanelUI* UiOf(views::Widget* widget) {
    return SidePanelUI::From(ViewOf(widget)->browser());
  }
  static content::WebContents* OpenTab(views::Widget* widget, const char* url) {
    // NEW_FOREGROUND_TAB makes the new tab the active one, which matters because keys resolve
    // against the active tab.
    NavigateParams params(ViewOf(widget)->browser(), GURL(url), ui::PAGE_TRANSITION_TYPED);
    params.disposition = WindowOpenDisposition::NEW_FOREGROUND_TAB;
    chrome::Navigate(&params);
    return params.navigated_or_inserted_contents;
  }
  static SidePanelEntry::Key ExtensionKey(const char* id) {
    return SidePanelEntry::Key(SidePanelEntry::Id::kExtension, id);
  }
  void SaveWidth(const std::string& name, base::Value width) {
    // SetDict replaces the whole preference, so the current dictionary is cloned and extended to
    // keep widths saved under other names.
    base::Value::Dict widths = profile_.GetPrefs()->GetDict("side_panel.id_to_width").Clone();
    widths.Set(name, std::move(width));
    profile_.GetPrefs()->SetDict("side_panel.id_to_width", std::move(widths));
  }

  // The profile is declared last and so destroyed first, while the task environment and local
  // state are still there.
  base::test::TaskEnvironment task_environment_;
  ScopedTestingLocalState local_state_;
  TestingProfile profile_;
};

// A popup has no side-panel UI, so From gives null for it just as it does for a null browser.
TEST_F(SidePanelCoordinatorTest, NormalWindowsHaveOne) {
  auto normal = OpenWindow();
  auto popup = OpenWindow(BrowserWindowInterface::TYPE_POPUP);
  ASSERT_NE(UiOf(normal.get()), nullptr);
  EXPECT_EQ(UiOf(normal.get()), ViewOf(normal.get())->side_panel_coordinator());
  EXPECT_EQ(UiOf(popup.get()), nullptr);
  EXPECT_EQ(SidePanelUI::From(nullptr), nullptr);
  EXPECT_EQ(static_cast<int>(SidePanelEntry::Id::kExtension), 23);
  // The names matter beyond display: a saved width is looked up under the id's name, so changing
  // one would lose the widths stored under it.
  EXPECT_EQ(SidePanelEntryIdToString(SidePanelEntry::Id::kExtension), "kExtension");
  EXPECT_EQ(SidePanelEntryIdToString(SidePanelEntry::Id::kBookmarks), "kBookmarks");
  EXPECT_EQ(static_cast<int>(SidePanelEntryHideReason::kSidePanelClosed), 0);
}

// The first extension's key is registered in both the window and the first tab, the second's in
// the first tab only. Switching the active tab then changes what each key resolves to.
TEST_F(SidePanelCoordinatorTest, KeysResolveToTheActiveTabsEntryFirstThenTheWindows) {
  auto window = OpenWindow();
  SidePanelUI* ui = UiOf(window.get());
  content::WebContents* first = OpenTab(window.get(), "https://one.test/");
  content::WebContents* second = OpenTab(window.get(), "https://two.test/");
  ASSERT_TRUE(ui->GetWindowRegistry()->Register(
      std::make_unique<SidePanelEntry>(ExtensionKey(kExtensionA))));
  // A key is taken once.
  EXPECT_FALSE(ui->GetWindowRegistry()->Register(
      std::make_unique<SidePanelEntry>(ExtensionKey(kExtensionA))));
  ASSERT_TRUE(SidePanelRegistry::GetDeprecated(first)->Register(
      std::make_unique<SidePanelEntry>(ExtensionKey(kExtensionA))));
  ASSERT_TRUE(SidePanelRegistry::GetDeprecated(first)->Register(
      std::make_unique<SidePanelEntry>(ExtensionKey(kExtensionB))));

  // The second tab is active: it has no entries of its own.
  std::optional<SidePanelUI::UniqueKey> key = ui->GetUniqueKeyForKey(ExtensionKey(kExtensionA));
  ASSERT_TRUE(key);
  EXPECT_FALSE(key->tab);
  // Registered only in the first tab, which is not active, so the lookup finds it neither in the
  // active tab nor in the window.
  EXPECT_FALSE(ui->GetUniqueKeyForKey(ExtensionKey(kExtensionB)));
  EXPECT_FALSE(ui->GetUniqueKeyForKey(SidePanelEntry::Key(SidePanelEntry::Id::kBookmarks)));

  Browser* browser = ViewOf(window.get())->browser();
  // Index 0 is the tab opened first. The same key now resolves to that tab's entry, although the
  // window's entry is still registered.
  browser->tab_strip_model()->ActivateTabAt(0);
  key = ui->GetUniqueKeyForKey(ExtensionKey(kExtensionA));
  // Both parts are asserted before use: the key may be empty, and a window entry would leave its
  // tab unset.
  ASSERT_TRUE(key && key->tab);
  EXPECT_EQ(key->tab->get(), first);
  key = ui->GetUniqueKeyForKey(ExtensionKey(kExtensionB));
  ASSERT_TRUE(key && key->tab);
  EXPECT_EQ(key->tab->get(), first);
  EXPECT_NE(second, nullptr);
}

// Follows one entry from closed to shown and back, and compares the UI's answers with the view's
// state at each step.
TEST_F(SidePanelCoordinatorTest, ShowAndCloseDriveTheView) {
  auto window = OpenWindow();
  SidePanelUI* ui = UiOf(window.get());
  SidePanel* view = ViewOf(window.get())->contents_height_side_panel();
  ui->GetWindowRegistry()->Register(
      std::make_unique<SidePanelEntry>(ExtensionKey(kExtensionA), /*default_content_width=*/400));
  // Added before any call, so a stray notification from the first Close would show up in the list.
  VisibilityRecorder recorder;
  view->AddObserver(&recorder);

  EXPECT_FALSE(view->GetVisible());
  EXPECT_FALSE(ui->IsSidePanelShowing());
  EXPECT_FALSE(ui->GetCurrentEntryId());
  // Closing a closed panel tells nobody.
  ui->Close();
  EXPECT_TRUE(recorder.events.empty());

  ui->Show(*ui->GetUniqueKeyForKey(ExtensionKey(kExtensionA)));
  EXPECT_TRUE(view->GetVisible());
  EXPECT_TRUE(ui->IsSidePanelShowing());
  EXPECT_EQ(ui->GetCurrentEntryId(), SidePanelEntry::Id::kExtension);
  // No width is saved for this profile, so the entry's default of 400 is used and not the panel's
  // own 320.
  EXPECT_EQ(view->GetPreferredSize().width(), 400);

  ui->Close(SidePanelEntryHideReason::kReplaced);
  EXPECT_FALSE(view->GetVisible());
  EXPECT_FALSE(ui->GetCurrentEntryId());
  // The reason is kept although the entry is gone; the earlier Close on the closed panel returned
  // before recording one.
  EXPECT_EQ(ViewOf(window.get())->side_panel_coordinator()->last_hide_reason(),
            SidePanelEntryHideReason::kReplaced);
  // Exactly one change for Show and one for Close.
  EXPECT_EQ(recorder.events, (std::vector<bool>{true, false}));
  // The recorder is destroyed before the window, because it was declared later, so it has to be
  // removed from the view here.
  view->RemoveObserver(&recorder);
}

// The key is resolved while its tab is alive and used after the tab has closed. Its weak pointer
// is null by then, so Show finds no entry and returns before touching the state or the view.
TEST_F(SidePanelCoordinatorTest, AnEntryOfAClosedTabIsNotShown) {
  auto window = OpenWindow();
  SidePanelUI* ui = UiOf(window.get());
  content::WebContents* tab = OpenTab(window.get(), "https://one.test/");
  SidePanelRegistry::GetDeprecated(tab)->Register(
      std::make_unique<SidePanelEntry>(ExtensionKey(kExtensionA)));
  const std::optional<SidePanelUI::UniqueKey> key =
      ui->GetUniqueKeyForKey(ExtensionKey(kExtensionA));
  ASSERT_TRUE(key);
  TabStripModel* model = ViewOf(window.get())->browser()->tab_strip_model();
  // The index is looked up from the contents, so the test does not depend on where the tab was
  // inserted.
  model->CloseWebContentsAt(model->GetIndexOfWebContents(tab), CLOSE_NONE);
  ui->Show(*key);
  EXPECT_FALSE(ui->IsSidePanelShowing());
  EXPECT_FALSE(ViewOf(window.get())->contents_height_side_panel()->GetVisible());
}

// The entry's default is 360 in every case, so 360 means the saved value was passed over and 480
// that it was used.
TEST_F(SidePanelCoordinatorTest, WidthRestoreUsesTheSavedWidthOfTheEntrysId) {
  struct Case {
    const char* name;
    base::Value saved;
    int width;
  };
  // Only the first case has a positive integer under the shown entry's name. The string "480" is
  // not converted: FindInt yields nothing for it.
  Case cases[] = {
      {"kExtension", base::Value(480), 480},
      {"kBookmarks", base::Value(480), 360},  // another id's width
      {"kExtension", base::Value(0), 360},    // not a width
      {"kExtension", base::Value(-20), 360},
      {"kExtension", base::Value("480"), 360},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " " << c.saved);
    // SaveWidth adds to what is already stored, so without this the 480 saved for kExtension in
    // the first case would still be there in the kBookmarks case.
    profile_.GetPrefs()->ClearPref("side_panel.id_to_width");
    // base::Value can be moved but not copied implicitly, hence the explicit clone.
    SaveWidth(c.name, c.saved.Clone());
    // A new window for each case starts with an empty registry, so the same key can be registered
    // again.
    auto window = OpenWindow();
    SidePanelUI* ui = UiOf(window.get());
    SidePanel* view = ViewOf(window.get())->contents_height_side_panel();
    ui->GetWindowRegistry()->Register(
        std::make_unique<SidePanelEntry>(ExtensionKey(kExtensionA), 360));
    // Without an entry the restore leaves the width alone.
    view->SetPreferredSize(gfx::Size(1234, 1));
    // No entry has been shown in this window yet, so the call returns early and 1234 stays.
    view->UpdateWidthOnEntryChanged();
    EXPECT_EQ(view->GetPreferredSize().width(), 1234);

    ui->Show(*ui->GetUniqueKeyForKey(ExtensionKey(kExtensionA)));
    EXPECT_EQ(view->GetPreferredSize().width(), c.width);
    view->SetPreferredSize(gfx::Size(100000, 1));
    // The entry is still shown, so the width is worked out again from the preference and the
    // default, and the 100000 set above is replaced.
    view->UpdateWidthOnEntryChanged();
    EXPECT_EQ(view->GetPreferredSize().width(), c.width);
  }
}

}  // namespace
