// The rail's two menus: the app menu of an app button and the add menu of
// the "Add to the sidebar" button. Most choices become request records for
// the companion extension; split view and "Add a link…" open at once.

#include "chrome/browser/vorn/vorn_app_rail.h"

#include <optional>

#include "base/strings/utf_string_conversions.h"
#include "base/values.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/vorn/vorn_app_rail_prefs.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/web_contents.h"
#include "ui/base/models/menu_separator_types.h"
#include "ui/views/controls/button/button.h"
#include "ui/views/controls/menu/menu_runner.h"
#include "ui/views/controls/menu/menu_types.h"
#include "url/gurl.h"
#include "url/url_constants.h"

namespace vorn {
namespace {

// The pseudo app whose panel lets the user add a link.
constexpr char kAddLinkAppId[] = "add-link";

}  // namespace

// The loop does not stop at a match, so the last entry holding the button would win. Clearing the
// id first means a view that is no app button leaves it empty, and no menu opens. The id stays in
// a member because ExecuteCommand runs later and gets only the command id.
void VornAppRail::ShowAppContextMenu(views::View* source,
                                     const gfx::Point& point,
                                     ui::mojom::MenuSourceType source_type) {
  context_menu_app_id_.clear();
  for (const RailButtonEntry& entry : app_buttons_) {
    if (entry.button == source)
      context_menu_app_id_ = entry.id;
  }
  if (context_menu_app_id_.empty())
    return;
  // The runner keeps a plain pointer to the model, and the menu can still be open after RunMenuAt
  // returns, so both live in members rather than on the stack.
  menu_model_ = std::make_unique<ui::SimpleMenuModel>(this);
  menu_model_->AddItem(kCommandOpenInSplitView, u"Open in split view");
  menu_model_->AddItem(kCommandOpenInNewTab, u"Open in a new tab");
  menu_model_->AddSeparator(ui::NORMAL_SEPARATOR);
  menu_model_->AddItem(kCommandMoveUp, u"Move up");
  menu_model_->AddItem(kCommandMoveDown, u"Move down");
  menu_model_->AddSeparator(ui::NORMAL_SEPARATOR);
  menu_model_->AddItem(kCommandRemove, u"Remove from sidebar");
  menu_runner_ =
      std::make_unique<views::MenuRunner>(menu_model_.get(), views::MenuRunner::CONTEXT_MENU);
  menu_runner_->RunMenuAt(GetWidget(), /*button_controller=*/nullptr, gfx::Rect(point, gfx::Size()),
                          views::MenuAnchorPosition::kTopLeft, source_type);
}

void VornAppRail::OnAddButtonPressed() {
  ClearInkDropsSoon();
  if (!add_button_)
    return;
  // The add menu belongs to no app, so the id left by an earlier app menu is dropped.
  context_menu_app_id_.clear();
  menu_model_ = std::make_unique<ui::SimpleMenuModel>(this);
  menu_model_->AddItem(kCommandAddThisPage, u"Add this page");
  menu_model_->AddItem(kCommandAddLink, u"Add a link\u2026");
  menu_runner_ =
      std::make_unique<views::MenuRunner>(menu_model_.get(), views::MenuRunner::HAS_MNEMONICS);
  // The button's origin is turned into screen coordinates because RunMenuAt takes its anchor
  // rectangle in them; the rectangle covers the whole button, so the menu opens beside it, not
  // over it.
  gfx::Point origin;
  views::View::ConvertPointToScreen(add_button_, &origin);
  menu_runner_->RunMenuAt(
      GetWidget(), /*button_controller=*/nullptr, gfx::Rect(origin, add_button_->size()),
      views::MenuAnchorPosition::kBubbleRight, ui::mojom::MenuSourceType::kMouse);
}

// Both menus ask here through IsCommandIdEnabled. The two add commands are answered first because
// they must work on a rail with no apps.
bool VornAppRail::IsMenuCommandEnabled(int command_id) const {
  if (command_id == kCommandAddLink)
    return true;
  if (command_id == kCommandAddThisPage)
    return ActiveTabHttpsUrl().has_value();
  // This must come before the switch: front() and back() are undefined on an empty list. The range
  // check relies on the numeric order of the command ids, so a new app command has to lie between
  // these two to be covered.
  if (command_id >= kCommandMoveUp && command_id <= kCommandOpenInSplitView &&
      app_buttons_.empty()) {
    return false;
  }
  switch (command_id) {
    // With the apps "mail" and "chat", the menu of "mail" has "Move up" disabled and "Move down"
    // enabled. A single app is both first and last, so neither move is offered.
    case kCommandMoveUp:
      return app_buttons_.front().id != context_menu_app_id_;
    case kCommandMoveDown:
      return app_buttons_.back().id != context_menu_app_id_;
    case kCommandRemove:
    case kCommandOpenInNewTab:
    case kCommandOpenInSplitView:
      return true;
    default:
      return false;
  }
}

void VornAppRail::ExecuteCommand(int command_id, int event_flags) {
  switch (command_id) {
    case kCommandOpenInSplitView:
      OpenInSplitView(context_menu_app_id_);
      return;
    // OpenApp is called directly, not OnAppButtonPressed, so choosing this again does not close
    // the panel, and the split open mode has no say.
    case kCommandAddLink:
      OpenApp(kAddLinkAppId);
      return;
    case kCommandAddThisPage: {
      // The address is read again because the tab may have navigated since the menu was drawn. A
      // value here also proves that there is an active WebContents, which the title below depends
      // on.
      const std::optional<GURL> url = ActiveTabHttpsUrl();
      if (!url)
        return;
      content::WebContents* contents =
          browser_view_->browser()->tab_strip_model()->GetActiveWebContents();
      base::Value::Dict request;
      request.Set("action", "add");
      request.Set("url", url->spec());
      request.Set("title", base::UTF16ToUTF8(contents->GetTitle()));
      SendSidebarRequest(request);
      return;
    }
    default: {
      // Removal has no branch of its own: it is the starting value. A new command without a case
      // above or a branch here would therefore be sent as "remove".
      const char* action = "remove";
      if (command_id == kCommandMoveUp)
        action = "up";
      else if (command_id == kCommandMoveDown)
        action = "down";
      else if (command_id == kCommandOpenInNewTab)
        action = "open-tab";
      base::Value::Dict request;
      request.Set("action", action);
      request.Set("id", context_menu_app_id_);
      SendSidebarRequest(request);
      return;
    }
  }
}

// Uses the last committed entry, so a page still loading does not count, and the virtual URL,
// which is the one shown to the user. A missing browser, tab or entry and any scheme but https all
// give nullopt, which disables "Add this page".
std::optional<GURL> VornAppRail::ActiveTabHttpsUrl() const {
  const Browser* browser = browser_view_ ? browser_view_->browser() : nullptr;
  content::WebContents* contents =
      browser ? browser->tab_strip_model()->GetActiveWebContents() : nullptr;
  content::NavigationEntry* entry =
      contents ? contents->GetController().GetLastCommittedEntry() : nullptr;
  if (!entry || !entry->GetVirtualURL().SchemeIs(url::kHttpsScheme))
    return std::nullopt;
  return entry->GetVirtualURL();
}

// The secondary bases' entries run the rail's own operations.

void VornAppRail::ShowContextMenuForViewImpl(views::View* source,
                                             const gfx::Point& point,
                                             ui::mojom::MenuSourceType source_type) {
  ShowAppContextMenu(source, point, source_type);
}

bool VornAppRail::IsCommandIdChecked(int command_id) const {
  return false;
}

bool VornAppRail::IsCommandIdEnabled(int command_id) const {
  return IsMenuCommandEnabled(command_id);
}

// Commands that do not apply are disabled through IsCommandIdEnabled, not hidden, so a menu keeps
// the same rows each time.
bool VornAppRail::IsCommandIdVisible(int command_id) const {
  return true;
}

bool VornAppRail::GetAcceleratorForCommandId(int command_id, ui::Accelerator* accelerator) const {
  return false;
}

}  // namespace vorn
