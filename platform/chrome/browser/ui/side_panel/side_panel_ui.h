#ifndef CHROME_BROWSER_UI_SIDE_PANEL_SIDE_PANEL_UI_H_
#define CHROME_BROWSER_UI_SIDE_PANEL_SIDE_PANEL_UI_H_

#include <optional>

#include "base/memory/weak_ptr.h"
#include "chrome/browser/ui/side_panel/side_panel_enums.h"
#include "chrome/browser/ui/views/side_panel/side_panel_entry.h"
#include "ui/base/unowned_user_data/unowned_user_data_host.h"

class BrowserWindowInterface;
class SidePanelRegistry;

namespace content {
class WebContents;
}

// A window's control of its side panel: which entry it shows, opening and
// closing it. Registered in the window's unowned user data under
// kDataKeyImpl for as long as it lives.
class SidePanelUI {
 public:
  DECLARE_USER_DATA(SidePanelUI);

  // One registered entry: its key, and for an entry of a tab that tab (gone
  // once the tab is closed).
  struct UniqueKey {
    UniqueKey(std::optional<base::WeakPtr<content::WebContents>> tab, SidePanelEntry::Key key);
    UniqueKey(const UniqueKey&);
    UniqueKey& operator=(const UniqueKey&);
    ~UniqueKey();

    std::optional<base::WeakPtr<content::WebContents>> tab;
    SidePanelEntry::Key key;
  };

  // The side-panel UI of |browser|'s window, or null (a window without a
  // side panel).
  static SidePanelUI* From(BrowserWindowInterface* browser);

  virtual ~SidePanelUI();

  // The entry registered under |entry_key|: the active tab's own first, then
  // the window's; nothing when neither has one.
  virtual std::optional<UniqueKey> GetUniqueKeyForKey(
      const SidePanelEntry::Key& entry_key) const = 0;
  // Shows |entry| in the panel, opening it when closed. An entry that is no
  // longer registered is not shown.
  virtual void Show(const UniqueKey& entry,
                    std::optional<SidePanelOpenTrigger> open_trigger = std::nullopt,
                    bool suppress_animations = false) = 0;
  // Closes the panel; nothing when it is closed.
  virtual void Close(SidePanelEntryHideReason reason = SidePanelEntryHideReason::kSidePanelClosed,
                     bool suppress_animations = false) = 0;
  // The id of the entry shown now; none while the panel is closed.
  virtual std::optional<SidePanelEntry::Id> GetCurrentEntryId() const = 0;
  virtual bool IsSidePanelShowing() const = 0;
  // The entries of the window itself.
  virtual SidePanelRegistry* GetWindowRegistry() = 0;
};

#endif  // CHROME_BROWSER_UI_SIDE_PANEL_SIDE_PANEL_UI_H_
