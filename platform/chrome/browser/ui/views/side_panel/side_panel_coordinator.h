#ifndef CHROME_BROWSER_UI_VIEWS_SIDE_PANEL_SIDE_PANEL_COORDINATOR_H_
#define CHROME_BROWSER_UI_VIEWS_SIDE_PANEL_SIDE_PANEL_COORDINATOR_H_

#include <memory>
#include <optional>

#include "base/memory/raw_ptr.h"
#include "chrome/browser/ui/side_panel/side_panel_ui.h"
#include "chrome/browser/ui/views/side_panel/side_panel_registry.h"
#include "ui/base/unowned_user_data/scoped_unowned_user_data.h"
#include "ui/views/view_observer.h"

class Browser;
class ExtensionSidePanelManager;
class SidePanel;

// The side-panel UI of one window: keeps the window's entries, resolves keys
// against the active tab's entries and the window's, and shows or hides the
// window's SidePanel view. The panel opens and closes at once (the stand-in
// draws no slide), so a close hides the view before it returns.
class SidePanelCoordinator : public SidePanelUI, public views::ViewObserver {
 public:
  // |side_panel| is the window's SidePanel view; it may go first.
  SidePanelCoordinator(Browser* browser, SidePanel* side_panel);
  SidePanelCoordinator(const SidePanelCoordinator&) = delete;
  SidePanelCoordinator& operator=(const SidePanelCoordinator&) = delete;
  ~SidePanelCoordinator() override;

  // SidePanelUI:
  std::optional<UniqueKey> GetUniqueKeyForKey(const SidePanelEntry::Key& entry_key) const override;
  void Show(const UniqueKey& entry,
            std::optional<SidePanelOpenTrigger> open_trigger = std::nullopt,
            bool suppress_animations = false) override;
  void Close(SidePanelEntryHideReason reason = SidePanelEntryHideReason::kSidePanelClosed,
             bool suppress_animations = false) override;
  std::optional<SidePanelEntry::Id> GetCurrentEntryId() const override;
  bool IsSidePanelShowing() const override;
  SidePanelRegistry* GetWindowRegistry() override { return &window_registry_; }

  // The entry shown now, null while closed or once its tab is gone.
  SidePanelEntry* GetCurrentEntry() const;
  // What the last Close was told.
  std::optional<SidePanelEntryHideReason> last_hide_reason() const { return last_hide_reason_; }

  // views::ViewObserver:
  void OnViewIsDeleting(views::View* observed_view) override;

 private:
  SidePanelEntry* GetEntryForUniqueKey(const UniqueKey& key) const;

  const raw_ptr<Browser> browser_;
  raw_ptr<SidePanel> side_panel_;
  SidePanelRegistry window_registry_;
  // Registers the panels that extensions declare; after the registry, which
  // it fills.
  std::unique_ptr<ExtensionSidePanelManager> extension_side_panel_manager_;
  std::optional<UniqueKey> current_key_;
  std::optional<SidePanelEntryHideReason> last_hide_reason_;
  ui::ScopedUnownedUserData<SidePanelUI> scoped_unowned_user_data_;
};

#endif  // CHROME_BROWSER_UI_VIEWS_SIDE_PANEL_SIDE_PANEL_COORDINATOR_H_
