/*
 * Resolves entry keys for one window and moves its side panel between shown and closed.
 * current_key_ is the state everything else follows: Show sets it, Close clears it, and the view
 * is updated to match. Keys are resolved to entries afresh on each use, so an entry that has gone
 * yields null instead of a dangling pointer. The view may be deleted first, after which the state
 * is still tracked without it.
 */
#include "chrome/browser/ui/views/side_panel/side_panel_coordinator.h"

#include "base/functional/bind.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_window/public/unowned_user_data_host_lookup.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/side_panel/extensions/extension_side_panel_manager.h"
#include "chrome/browser/ui/views/side_panel/side_panel.h"
#include "content/public/browser/web_contents.h"

SidePanelCoordinator::SidePanelCoordinator(Browser* browser, SidePanel* side_panel)
    : browser_(browser),
      side_panel_(side_panel),
      scoped_unowned_user_data_(GetUnownedUserDataHostOf(*browser), *this) {
  if (side_panel_) {
    side_panel_->AddObserver(this);
    side_panel_->SetProfilePrefs(browser_->profile() ? browser_->profile()->GetPrefs() : nullptr);
    // The header's close button; the panel goes before this coordinator.
    side_panel_->SetCloseCallback(base::BindRepeating(
        [](SidePanelCoordinator* coordinator) {
          coordinator->Close(SidePanelEntryHideReason::kSidePanelClosed,
                             /*suppress_animations=*/false);
        },
        base::Unretained(this)));
  }
  if (browser_->profile()) {
    // The manager registers entries while it is being constructed, so window_registry_ has to
    // exist by now.
    extension_side_panel_manager_ =
        std::make_unique<ExtensionSidePanelManager>(browser_->profile(), &window_registry_);
  }
}

SidePanelCoordinator::~SidePanelCoordinator() {
  if (side_panel_) {
    // A view that is still alive must not keep the unretained pointer to this coordinator or go on
    // notifying it.
    side_panel_->SetCloseCallback(base::RepeatingClosure());
    side_panel_->RemoveObserver(this);
  }
}

std::optional<SidePanelUI::UniqueKey> SidePanelCoordinator::GetUniqueKeyForKey(
    const SidePanelEntry::Key& entry_key) const {
  // The active tab's entry wins over a window entry with the same key. The result holds the tab
  // weakly, so keeping a key does not keep its tab alive.
  if (content::WebContents* active = browser_->tab_strip_model()->GetActiveWebContents()) {
    if (SidePanelRegistry::GetDeprecated(active)->GetEntryForKey(entry_key))
      return UniqueKey(active->GetWeakPtr(), entry_key);
  }
  if (window_registry_.GetEntryForKey(entry_key))
    return UniqueKey(std::nullopt, entry_key);
  return std::nullopt;
}

SidePanelEntry* SidePanelCoordinator::GetEntryForUniqueKey(const UniqueKey& key) const {
  // No tab means a window entry; a tab whose weak pointer has gone null means the entry went with
  // it.
  if (!key.tab)
    return window_registry_.GetEntryForKey(key.key);
  content::WebContents* tab = key.tab->get();
  return tab ? SidePanelRegistry::GetDeprecated(tab)->GetEntryForKey(key.key) : nullptr;
}

void SidePanelCoordinator::Show(const UniqueKey& entry,
                                std::optional<SidePanelOpenTrigger> open_trigger,
                                bool suppress_animations) {
  // A key that no longer resolves changes nothing: whatever was shown before stays shown.
  SidePanelEntry* shown = GetEntryForUniqueKey(entry);
  if (!shown)
    return;
  current_key_ = entry;
  if (!side_panel_)
    return;
  // The id and default width must be set before the width update, which reads both. Visibility
  // comes last, so observers of it find the entry, title and width in place.
  side_panel_->SetShownEntry(shown->key().id(), shown->GetDefaultContentWidth());
  side_panel_->SetTitle(shown->name());
  side_panel_->UpdateWidthOnEntryChanged();
  side_panel_->SetVisible(true);
}

void SidePanelCoordinator::Close(SidePanelEntryHideReason reason, bool suppress_animations) {
  // Closing twice is harmless, and the second call does not overwrite last_hide_reason_.
  if (!current_key_)
    return;
  last_hide_reason_ = reason;
  // The entry is gone before the view hides, so whoever hears of the hiding
  // finds the panel showing nothing.
  current_key_.reset();
  if (!side_panel_)
    return;
  side_panel_->SetShownEntry(std::nullopt);
  side_panel_->SetVisible(false);
}

std::optional<SidePanelEntry::Id> SidePanelCoordinator::GetCurrentEntryId() const {
  if (!current_key_)
    return std::nullopt;
  return current_key_->key.id();
}

bool SidePanelCoordinator::IsSidePanelShowing() const {
  return current_key_.has_value();
}

SidePanelEntry* SidePanelCoordinator::GetCurrentEntry() const {
  return current_key_ ? GetEntryForUniqueKey(*current_key_) : nullptr;
}

void SidePanelCoordinator::OnViewIsDeleting(views::View* observed_view) {
  if (observed_view != side_panel_)
    return;
  side_panel_->RemoveObserver(this);
  // Show, Close and the destructor test this pointer and skip the view once it is null.
  side_panel_ = nullptr;
}
