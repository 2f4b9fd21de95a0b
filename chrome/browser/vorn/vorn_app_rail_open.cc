// What the rail's clicks open: apps in the companion extension's side panel
// or in split view, earn and account addresses; the highlight kept in step
// with the side panel; the extension's expand and split commands.

#include "chrome/browser/vorn/vorn_app_rail.h"

#include <optional>
#include <string>

#include "base/strings/string_number_conversions.h"
#include "base/strings/string_util.h"
#include "base/time/time.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_navigator.h"
#include "chrome/browser/ui/browser_navigator_params.h"
#include "chrome/browser/ui/exclusive_access/exclusive_access_manager.h"
#include "chrome/browser/ui/side_panel/side_panel_enums.h"
#include "chrome/browser/ui/side_panel/side_panel_ui.h"
#include "chrome/browser/ui/tabs/public/tab_interface.h"
#include "chrome/browser/ui/tabs/split_tab_data.h"
#include "chrome/browser/ui/tabs/split_tab_visual_data.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/tabs/tab_strip_user_gesture_details.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/ui/views/side_panel/side_panel.h"
#include "chrome/browser/ui/views/side_panel/side_panel_entry.h"
#include "chrome/browser/vorn/vorn_app_rail_prefs.h"
#include "chrome/browser/vorn/vorn_constants.h"
#include "chrome/browser/vorn/vorn_local_state.h"
#include "chrome/common/url_constants.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_contents.h"
#include "ui/base/page_transition_types.h"
#include "ui/base/window_open_disposition.h"
#include "url/gurl.h"
#include "url/url_constants.h"

namespace vorn {
namespace {

// Compared with the whole pref value, case included: "Split" or "split " still opens the side
// panel.
constexpr char kOpenModeSplit[] = "split";
// Only this start of the value is read; "1:a:b" expands just as "1:" does, while "10:" does not.
constexpr char kExpandPrefix[] = "1:";
// Wider than any window: the window layout gives the panel all it can.
constexpr int kExpandedSidePanelWidth = 100000;

// The address of the app |app_id| in "vorn.sidebar.apps": the last item with
// the id wins, whatever its address; empty when no item has one.
GURL AppAddress(const std::string& app_id) {
  // Each match overwrites the one before. An item whose "url" is missing or not a string is
  // skipped and keeps the earlier match, but a string that does not parse replaces it with an
  // invalid GURL, so callers must check is_valid().
  GURL url;
  PrefService* local_state = LocalState();
  if (!local_state)
    return url;
  for (const base::Value& item : local_state->GetList(kSidebarApps)) {
    const base::Value::Dict* dict = item.GetIfDict();
    if (!dict)
      continue;
    const std::string* id = dict->FindString("id");
    const std::string* item_url = dict->FindString("url");
    if (id && item_url && *id == app_id)
      url = GURL(*item_url);
  }
  return url;
}

}  // namespace

void VornAppRail::AddedToWidget() {
  // The null check keeps the rail from registering twice with the same panel if it is added to a
  // widget again.
  if (!observed_side_panel_ && browser_view_) {
    if (SidePanel* side_panel = browser_view_->contents_height_side_panel()) {
      observed_side_panel_ = side_panel;
      side_panel->AddObserver(this);
    }
  }
  if (browser_view_) {
    // The subscription is held in a member, so the callback ends with the rail; that is what makes
    // Unretained(this) valid here.
    if (ExclusiveAccessManager* manager = ExclusiveAccessManager::From(browser_view_->browser())) {
      fullscreen_subscription_ = manager->RegisterChangeCallback(
          base::BindRepeating(&VornAppRail::UpdateVisibility, base::Unretained(this)));
    }
  }
  // The callback above reports only later changes, so the present state has to be applied once by
  // hand.
  UpdateVisibility();
}

// Ends the observation when the side panel goes before the rail does. With the pointer null,
// OnViewVisibilityChanged can no longer match it, and no call reaches a deleted view.
void VornAppRail::OnSidePanelViewDeleting(views::View* observed_view) {
  if (observed_view != observed_side_panel_)
    return;
  observed_side_panel_->RemoveObserver(this);
  observed_side_panel_ = nullptr;
}

bool VornAppRail::SidePanelShowsExtensionPanel() const {
  Browser* browser = browser_view_ ? browser_view_->browser() : nullptr;
  SidePanelUI* side_panel_ui = browser ? SidePanelUI::From(browser) : nullptr;
  // Any extension's panel counts: its extension id is not compared.
  return side_panel_ui && side_panel_ui->GetCurrentEntryId() == SidePanelEntry::Id::kExtension;
}

// Does nothing unless the rail itself expanded the panel, so a width set by something else is left
// alone. The flag is cleared together with the width, because OnExpandChanged compares against it.
void VornAppRail::UnExpandSidePanel() {
  SidePanel* side_panel = browser_view_ ? browser_view_->contents_height_side_panel() : nullptr;
  if (!side_panel || !side_panel_expanded_)
    return;
  side_panel_expanded_ = false;
  side_panel->UpdateWidthOnEntryChanged();
}

// Decides in a fixed order: split view if the open mode asks for it, else closing if the panel
// already shows this app, else opening. Without a SidePanelUI, as in a popup window, the click
// does nothing, even in split mode.
void VornAppRail::OnAppButtonPressed(std::string app_id) {
  ClearInkDropsSoon();
  Browser* browser = browser_view_ ? browser_view_->browser() : nullptr;
  SidePanelUI* side_panel_ui = browser ? SidePanelUI::From(browser) : nullptr;
  if (!side_panel_ui)
    return;
  PrefService* local_state = LocalState();
  // Tested before the toggle below, so in split mode a click on the open app opens a tab and
  // leaves the panel as it is.
  if (local_state && local_state->GetString(kSidebarOpenMode) == kOpenModeSplit) {
    OpenInSplitView(app_id);
    return;
  }
  // A click on the app the panel shows closes the panel.
  if (SidePanelShowsExtensionPanel() && active_app_id_ == app_id) {
    // Cleared before Close(): when the panel then hides, OnViewVisibilityChanged finds no active
    // app and leaves the pref to the write below.
    active_app_id_.clear();
    UpdateSelection();
    side_panel_ui->Close(SidePanelEntryHideReason::kSidePanelClosed,
                         /*suppress_animations=*/false);
    if (local_state)
      local_state->SetString(kSidebarOpenApp, std::string());
    return;
  }
  OpenApp(app_id);
}

// Opens without toggling: an app that is already open is opened again. The order is lookup, pref
// write, highlight, panel, and a failed lookup leaves the pref and the highlight untouched.
void VornAppRail::OpenApp(const std::string& app_id) {
  Browser* browser = browser_view_ ? browser_view_->browser() : nullptr;
  SidePanelUI* side_panel_ui = browser ? SidePanelUI::From(browser) : nullptr;
  if (!side_panel_ui)
    return;
  const std::optional<SidePanelUI::UniqueKey> entry = side_panel_ui->GetUniqueKeyForKey(
      SidePanelEntry::Key(SidePanelEntry::Id::kExtension, kVornExtensionId));
  // Without the companion extension's panel there is nothing to open in.
  if (!entry)
    return;
  if (PrefService* local_state = LocalState()) {
    // Every window's rail hears this write before it returns, this one too.
    local_state->SetString(
        kSidebarOpenApp,
        app_id + ":" + base::NumberToString(base::Time::Now().InMillisecondsSinceUnixEpoch()));
  }
  // Must follow the write. While the panel is still closed, this rail's own OnOpenAppChanged
  // clears active_app_id_ during the write, so an id set earlier would be lost.
  active_app_id_ = app_id;
  UpdateSelection();
  side_panel_ui->Show(*entry, /*open_trigger=*/std::nullopt, /*suppress_animations=*/false);
}

// Opens the app's address in a new tab, pairs that tab with the active one and then activates it.
// An unknown id gives an empty address and stops at the first check, as does any scheme but http
// and https.
void VornAppRail::OpenInSplitView(const std::string& app_id) {
  const GURL url = AppAddress(app_id);
  if (!url.is_valid() || !url.SchemeIsHTTPOrHTTPS())
    return;
  Browser* browser = browser_view_ ? browser_view_->browser() : nullptr;
  if (!browser)
    return;
  TabStripModel* tab_strip_model = browser->tab_strip_model();
  // Taken before the navigation, and null in a window without tabs; the new tab is then just
  // activated, without a split.
  tabs::TabInterface* active_tab = tab_strip_model->GetActiveTab();

  NavigateParams params(browser, url, ui::PAGE_TRANSITION_AUTO_BOOKMARK);
  // Opened in the background so that the user's tab is still the active one when AddToNewSplit
  // pairs the given index with it.
  params.disposition = WindowOpenDisposition::NEW_BACKGROUND_TAB;
  chrome::Navigate(&params);

  content::WebContents* contents = params.navigated_or_inserted_contents;
  if (!contents)
    return;
  // The contents may have ended up in another window's strip; the index is then kNoTab and must
  // not be used.
  const int index = tab_strip_model->GetIndexOfWebContents(contents);
  if (index == TabStripModel::kNoTab)
    return;
  // A split the active tab is already in is left alone.
  if (active_tab && !active_tab->IsSplit()) {
    // The ratio 0.5 gives each tab half of the width.
    tab_strip_model->AddToNewSplit(
        {index}, split_tabs::SplitTabVisualData(split_tabs::SplitTabLayout::kVertical, 0.5),
        split_tabs::SplitTabCreatedSource::kToolbarButton);
  }
  // The split may have moved the tab.
  const int new_index = tab_strip_model->GetIndexOfWebContents(contents);
  if (new_index != TabStripModel::kNoTab) {
    // kNone marks the switch as made by the program rather than by a click on the tab.
    tab_strip_model->ActivateTab(
        new_index, TabStripUserGestureDetails(TabStripUserGestureDetails::GestureType::kNone,
                                              base::TimeTicks::Now()));
  }
}

void VornAppRail::OnEarnItemPressed(std::string url) {
  ClearInkDropsSoon();
  // "panel:mail" becomes "mail" and then behaves like a click on that app, closing included.
  // sizeof also counts the terminating null, hence the 1 taken off; this holds only while the
  // prefix is a char array, not a pointer. The match is case-sensitive.
  if (base::StartsWith(url, kPanelAddressPrefix)) {
    OnAppButtonPressed(url.substr(sizeof(kPanelAddressPrefix) - 1));
    return;
  }
  // Stricter than split view: plain http is refused here, and so is everything else but https and
  // extension pages.
  const GURL address(url);
  if (!address.is_valid() ||
      !(address.SchemeIs(url::kHttpsScheme) || address.SchemeIs(chrome::kExtensionScheme))) {
    return;
  }
  Browser* browser = browser_view_ ? browser_view_->browser() : nullptr;
  if (!browser)
    return;
  // As the platform opens a singleton tab.
  NavigateParams params(browser, address, ui::PAGE_TRANSITION_AUTO_BOOKMARK);
  // A tab that already shows the address is brought forward instead of a second one being opened.
  params.disposition = WindowOpenDisposition::SINGLETON_TAB;
  params.window_action = NavigateParams::SHOW_WINDOW;
  params.user_gesture = true;
  params.tabstrip_add_types |= ADD_INHERIT_OPENER;
  chrome::Navigate(&params);
}

// Runs in every window's rail, so each decides from its own panel. "work:mail:17" splits at the
// second colon and names "work:mail"; a value without a colon names no app.
void VornAppRail::OnOpenAppChanged() {
  const std::string value = LocalStateString(kSidebarOpenApp);
  // Ids may hold colons: only the last one comes before the time.
  const size_t colon = value.rfind(':');
  const std::string id = colon == std::string::npos ? std::string() : value.substr(0, colon);
  // While an extension panel is showing, an empty id keeps the present highlight, since the panel
  // still shows something. A window whose panel shows no extension drops its highlight whatever
  // the value names.
  if (SidePanelShowsExtensionPanel()) {
    if (!id.empty())
      active_app_id_ = id;
  } else {
    active_app_id_.clear();
  }
  UpdateSelection();
  if (active_app_id_.empty())
    UnExpandSidePanel();
}

void VornAppRail::OnExpandChanged() {
  // Only the active window obeys the extension's commands.
  views::Widget* widget = GetWidget();
  if (!widget || !widget->IsActive())
    return;
  const std::string value = LocalStateString(kSidebarExpand);
  // Anything that does not start with "1:" means not expanded, the empty string included.
  const bool expanded = value.size() >= 2 && base::StartsWith(value, kExpandPrefix);
  SidePanel* side_panel = browser_view_ ? browser_view_->contents_height_side_panel() : nullptr;
  // A repeated command ends here, so a width the panel has been given in the meantime is not
  // overwritten.
  if (!side_panel || expanded == side_panel_expanded_)
    return;
  side_panel_expanded_ = expanded;
  if (expanded)
    side_panel->SetPreferredSize(gfx::Size(kExpandedSidePanelWidth, 1));
  else
    side_panel->UpdateWidthOnEntryChanged();
}

void VornAppRail::OnSplitChanged() {
  views::Widget* widget = GetWidget();
  if (!widget || !widget->IsActive())
    return;
  const std::string value = LocalStateString(kSidebarSplit);
  const size_t colon = value.rfind(':');
  // Without a colon the value is no command, and the panel stays open. ":n3" does pass: its id is
  // empty, so the panel closes and OpenInSplitView finds no address.
  if (value.empty() || colon == std::string::npos)
    return;
  Browser* browser = browser_view_ ? browser_view_->browser() : nullptr;
  if (SidePanelUI* side_panel_ui = browser ? SidePanelUI::From(browser) : nullptr) {
    side_panel_ui->Close(SidePanelEntryHideReason::kSidePanelClosed,
                         /*suppress_animations=*/false);
  }
  OpenInSplitView(value.substr(0, colon));
}

void VornAppRail::OnViewVisibilityChanged(views::View* observed_view, views::View* starting_view) {
  if (observed_view && observed_view == observed_side_panel_ && !observed_view->GetVisible()) {
    // Read before the id is cleared. Only a rail that had an active app empties the pref, so
    // hiding a panel that had none does not wipe the app another window has open.
    const bool had_active_app = !active_app_id_.empty();
    active_app_id_.clear();
    UpdateSelection();
    UnExpandSidePanel();
    PrefService* local_state = LocalState();
    // The write calls OnOpenAppChanged in every rail, this one included; the check for an already
    // empty value avoids a needless round.
    if (had_active_app && local_state && !local_state->GetString(kSidebarOpenApp).empty())
      local_state->SetString(kSidebarOpenApp, std::string());
    return;
  }
  // Reached for every other visibility change, including the side panel becoming visible.
  ClearInkDrops();
}

void VornAppRail::OnViewIsDeleting(views::View* observed_view) {
  OnSidePanelViewDeleting(observed_view);
}

}  // namespace vorn
