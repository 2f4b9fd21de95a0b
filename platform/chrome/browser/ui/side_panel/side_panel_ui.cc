/*
 * Holds the shared parts of the side-panel interface: lookup through the window's user data host,
 * and the key type that names an entry.
 */
#include "chrome/browser/ui/side_panel/side_panel_ui.h"

#include <utility>

#include "chrome/browser/ui/browser_window/public/browser_window_interface.h"
#include "chrome/browser/ui/browser_window/public/unowned_user_data_host_lookup.h"
#include "content/public/browser/web_contents.h"
#include "ui/base/unowned_user_data/scoped_unowned_user_data.h"

DEFINE_USER_DATA(SidePanelUI);

// Inside the parentheses the names mean the parameters, not the members.
SidePanelUI::UniqueKey::UniqueKey(std::optional<base::WeakPtr<content::WebContents>> tab,
                                  SidePanelEntry::Key key)
    : tab(std::move(tab)), key(std::move(key)) {}
// A copy shares the weak reference, so both lose the tab when it closes.
SidePanelUI::UniqueKey::UniqueKey(const UniqueKey&) = default;
SidePanelUI::UniqueKey& SidePanelUI::UniqueKey::operator=(const UniqueKey&) = default;
SidePanelUI::UniqueKey::~UniqueKey() = default;

// static
SidePanelUI* SidePanelUI::From(BrowserWindowInterface* browser) {
  if (!browser)
    return nullptr;
  return ui::ScopedUnownedUserData<SidePanelUI>::Get(GetUnownedUserDataHostOf(*browser));
}

SidePanelUI::~SidePanelUI() = default;
