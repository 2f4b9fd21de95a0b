/*
 * Supplies tests with real browser windows on one testing profile, along with shortcuts to their
 * parts and contents. OpenWindow() builds a window and keeps it in windows_; the static helpers
 * then go from the widget to its BrowserView and on to the browser, tabs, side panel or rail.
 * Preferences are written through the companion, so the API's checks apply, but are read straight
 * from Local State. Assertions in the void helpers end only the helper, so the calling test
 * carries on after a failure.
 */
#include "chrome/browser/vorn/test/rail_windows_test_base.h"

#include <algorithm>
#include <utility>

#include "base/strings/string_number_conversions.h"
#include "base/time/time.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_navigator.h"
#include "chrome/browser/ui/side_panel/side_panel_ui.h"
#include "chrome/browser/ui/tabs/public/tab_interface.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/ui/views/frame/multi_contents_view.h"
#include "chrome/browser/ui/views/side_panel/side_panel.h"
#include "chrome/browser/ui/views/side_panel/side_panel_entry.h"
#include "chrome/browser/ui/views/side_panel/side_panel_registry.h"
#include "chrome/browser/vorn/test/vorn_app_rail_test_api.h"
#include "chrome/browser/vorn/vorn_app_rail.h"
#include "chrome/browser/vorn/vorn_app_rail_prefs.h"
#include "chrome/browser/vorn/vorn_constants.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/web_contents.h"
#include "ui/views/controls/button/button.h"
#include "ui/views/test/button_test_api.h"
#include "ui/views/test/views_test_utils.h"
#include "ui/views/widget/widget.h"

namespace vorn {

RailWindowsTest::RailWindowsTest() = default;

RailWindowsTest::~RailWindowsTest() {
  // Windows go before the profile and Local State they use.
  windows_.clear();
}

views::Widget* RailWindowsTest::OpenWindow(bool with_companion_panel,
                                           BrowserWindowInterface::Type type,
                                           const gfx::Rect& bounds) {
  windows_.push_back(BrowserView::CreateBrowserWindow(
      Browser::Create(Browser::CreateParams(type, &profile_, true)), bounds));
  // windows_ keeps ownership. The returned pointer is valid until CloseWindow() or the fixture's
  // destruction.
  views::Widget* window = windows_.back().get();
  if (with_companion_panel) {
    // The side panel UI can be null, depending on the window. That is recorded as a failure, but
    // the window is still laid out and returned.
    SidePanelUI* ui = UiOf(window);
    EXPECT_TRUE(ui) << "a window without a side panel has no panel entries";
    if (ui) {
      // ShowCompanionPanel() looks up this same key, so it works only for windows opened with
      // with_companion_panel.
      ui->GetWindowRegistry()->Register(std::make_unique<SidePanelEntry>(
          SidePanelEntry::Key(SidePanelEntry::Id::kExtension, kVornExtensionId)));
    }
  }
  Layout(window);
  return window;
}

void RailWindowsTest::CloseWindow(views::Widget* window) {
  // Erasing the owner destroys the window, so the pointer must not be used afterwards. A pointer
  // that is not in windows_ changes nothing.
  std::erase_if(windows_, [window](const auto& owned) { return owned.get() == window; });
}

// static
BrowserView* RailWindowsTest::ViewOf(views::Widget* window) {
  // The cast is unchecked: the widget's contents view must be a BrowserView, as for windows from
  // OpenWindow(). The other lookups from a widget depend on this.
  return static_cast<BrowserView*>(window->GetContentsView());
}

// static
Browser* RailWindowsTest::BrowserOf(views::Widget* window) {
  return ViewOf(window)->browser();
}

// static
VornAppRail* RailWindowsTest::RailOf(views::Widget* window) {
  return ViewOf(window)->multi_contents_view()->vorn_app_rail();
}

// static
SidePanel* RailWindowsTest::PanelOf(views::Widget* window) {
  return ViewOf(window)->contents_height_side_panel();
}

// static
SidePanelUI* RailWindowsTest::UiOf(views::Widget* window) {
  return SidePanelUI::From(BrowserOf(window));
}

// static
TabStripModel* RailWindowsTest::TabsOf(views::Widget* window) {
  return BrowserOf(window)->tab_strip_model();
}

// static
bool RailWindowsTest::ShowsCompanionPanel(views::Widget* window) {
  SidePanelUI* ui = UiOf(window);
  // The null test comes first because a window may have no side panel UI. A current entry alone is
  // not enough; the panel view must be visible as well.
  return ui && ui->GetCurrentEntryId() == SidePanelEntry::Id::kExtension &&
         PanelOf(window)->GetVisible();
}

// static
void RailWindowsTest::ShowCompanionPanel(views::Widget* window) {
  SidePanelUI* ui = UiOf(window);
  std::optional<SidePanelUI::UniqueKey> key =
      ui->GetUniqueKeyForKey(SidePanelEntry::Key(SidePanelEntry::Id::kExtension, kVornExtensionId));
  // Fails when no companion entry was registered for the window, before the empty key could be
  // dereferenced.
  ASSERT_TRUE(key);
  ui->Show(*key);
}

// static
content::WebContents* RailWindowsTest::OpenTab(views::Widget* window,
                                               const std::string& url,
                                               bool foreground) {
  NavigateParams params(BrowserOf(window), GURL(url), ui::PAGE_TRANSITION_TYPED);
  params.disposition = foreground ? WindowOpenDisposition::NEW_FOREGROUND_TAB
                                  : WindowOpenDisposition::NEW_BACKGROUND_TAB;
  chrome::Navigate(&params);
  // Navigate() fills in this field, so it can be read only after the call. The contents belong to
  // the tab, not to the caller.
  return params.navigated_or_inserted_contents;
}

// static
std::string RailWindowsTest::DescribeTabs(views::Widget* window) {
  std::string out;
  TabStripModel* model = TabsOf(window);
  for (int i = 0; i < model->count(); ++i) {
    if (!out.empty())
      out += " ";
    if (i == model->active_index())
      out += "*";
    // Only the committed entry counts, so a navigation still under way does not show in the text.
    content::NavigationEntry* entry =
        model->GetWebContentsAt(i)->GetController().GetLastCommittedEntry();
    out += entry ? entry->GetVirtualURL().spec() : "(blank)";
    if (model->GetTabAtIndex(i)->IsSplit())
      out += "|";
  }
  return out;
}

// static
void RailWindowsTest::Layout(views::Widget* window) {
  views::test::RunScheduledLayout(window);
}

// static
void RailWindowsTest::Activate(views::Widget* window) {
  window->Activate();
}

// static
views::Button* RailWindowsTest::AppButton(views::Widget* window,
                                          const std::string& id,
                                          size_t nth) {
  for (const VornAppRail::RailButtonEntry& entry :
       VornAppRailTestApi(RailOf(window)).app_buttons()) {
    // nth counts from 0 among buttons with this id only, since it is lowered just when the id
    // matches. For buttons a, b, a and nth 1, the first a lowers it to 0, b is skipped, and the
    // second a is returned. Too few matches give null.
    if (entry.id == id && nth-- == 0)
      return entry.button;
  }
  return nullptr;
}

// static
views::Button* RailWindowsTest::EarnButton(views::Widget* window, const std::string& id) {
  for (const VornAppRail::RailButtonEntry& entry :
       VornAppRailTestApi(RailOf(window)).earn_buttons()) {
    if (entry.id == id)
      return entry.button;
  }
  return nullptr;
}

// static
void RailWindowsTest::Click(views::Button* button) {
  // A button lookup that found nothing arrives here as null, so clicking an unknown id fails the
  // test instead of crashing.
  ASSERT_TRUE(button);
  views::test::ButtonTestApi(button).NotifyClick();
}

void RailWindowsTest::ClickApp(views::Widget* window, const std::string& id, size_t nth) {
  Click(AppButton(window, id, nth));
}

// static
bool RailWindowsTest::IsHighlighted(views::Button* button) {
  // A button counts as highlighted when it has any background; null counts as not highlighted.
  return button && button->GetBackground();
}

// static
base::Value::Dict RailWindowsTest::App(const std::string& id,
                                       const std::string& name,
                                       const std::string& url) {
  base::Value::Dict app;
  app.Set("id", id);
  app.Set("name", name);
  // An empty url leaves the key out altogether, which lets tests build entries without an address.
  if (!url.empty())
    app.Set("url", url);
  return app;
}

void RailWindowsTest::SetApps(const std::vector<std::string>& ids, bool with_urls) {
  base::Value::List apps;
  for (const std::string& id : ids)
    apps.Append(App(id, "App " + id, with_urls ? "https://" + id + ".test/" : std::string()));
  SetAppList(std::move(apps));
}

void RailWindowsTest::SetAppList(base::Value::List apps) {
  // Going through the companion also updates its own copy of the list, which it needs to carry out
  // rail requests.
  FakeCompanionExtension::Answer answer = companion_.SetApps(std::move(apps));
  ASSERT_TRUE(answer.ok()) << answer.error;
}

void RailWindowsTest::SetEarn(base::Value::List earn) {
  FakeCompanionExtension::Answer answer = companion_.SetEarn(std::move(earn));
  ASSERT_TRUE(answer.ok()) << answer.error;
}

void RailWindowsTest::SetPref(const std::string& key, base::Value value) {
  FakeCompanionExtension::Answer answer = companion_.SetPref(key, std::move(value));
  ASSERT_TRUE(answer.ok()) << key << ": " << answer.error;
}

std::string RailWindowsTest::OpenApp() {
  // This is the whole stored text, including whatever follows the last colon, unlike the
  // companion's ReadOpenApp(), which cuts that off.
  return local_state_.Get()->GetString(kSidebarOpenApp);
}

std::string RailWindowsTest::RawRequest() {
  return local_state_.Get()->GetString(kSidebarRequest);
}

// static
std::string RailWindowsTest::NowStamp() {
  // Whole milliseconds as decimal text: 1.5 seconds after the epoch would be "1500".
  return base::NumberToString(base::Time::Now().InMillisecondsSinceUnixEpoch());
}

}  // namespace vorn
