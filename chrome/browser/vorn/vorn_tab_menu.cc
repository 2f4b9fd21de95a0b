/*
 * Builds the tab strip's menu button, the menus it opens and the two functions that put it into a
 * tab-strip region. A press reads the workspace list from the preferences, builds new menu models
 * and replaces the previous press's runner and models before the new menu opens. The open menu
 * then calls back into the button, which answers from the window's command controller for browser
 * commands and from the list just read for workspace entries. A picked browser command goes to
 * that controller; a workspace action leaves as a request record. The runner and models point at
 * one another without ownership, so the order in which they are destroyed matters.
 */
#include "chrome/browser/vorn/vorn_tab_menu.h"

#include <optional>
#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/strings/utf_string_conversions.h"
#include "base/time/time.h"
#include "base/values.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/ui/browser_command_controller.h"
#include "chrome/browser/ui/browser_window/public/browser_window_interface.h"
#include "chrome/browser/vorn/vorn_local_state.h"
#include "chrome/browser/vorn/vorn_workspace_prefs.h"
#include "components/sessions/core/session_id.h"
#include "components/vector_icons/vector_icons.h"
#include "ui/base/metadata/metadata_impl_macros.h"
#include "ui/base/mojom/menu_source_type.mojom-forward.h"
#include "ui/base/unowned_user_data/scoped_unowned_user_data.h"
#include "ui/base/window_open_disposition.h"
#include "ui/views/accessibility/view_accessibility.h"
#include "ui/views/controls/menu/menu_runner.h"
#include "ui/views/controls/menu/menu_types.h"
#include "ui/views/view_class_properties.h"
#include "ui/views/view_utils.h"

namespace vorn {
namespace {

// The menu's first group, in menu order.
struct CommandLabel {
  int command_id;
  const char16_t* label;
};
constexpr CommandLabel kTabGroupCommands[] = {
    {IDC_CREATE_NEW_TAB_GROUP, u"New tab group"},
    {IDC_GROUP_UNGROUPED_TABS, u"Group open tabs"},
    {IDC_NEW_SPLIT_TAB, u"Split view"},
};

}  // namespace

TabMenuButton::WorkspaceEntry::WorkspaceEntry() = default;
TabMenuButton::WorkspaceEntry::WorkspaceEntry(const WorkspaceEntry&) = default;
TabMenuButton::WorkspaceEntry::WorkspaceEntry(WorkspaceEntry&&) = default;
TabMenuButton::WorkspaceEntry& TabMenuButton::WorkspaceEntry::operator=(const WorkspaceEntry&) =
    default;
TabMenuButton::WorkspaceEntry& TabMenuButton::WorkspaceEntry::operator=(WorkspaceEntry&&) = default;
TabMenuButton::WorkspaceEntry::~WorkspaceEntry() = default;

TabMenuButton::TabMenuButton(BrowserWindowInterface* browser)
    : TabStripControlButton(browser,
                            base::BindRepeating(&TabMenuButton::ShowMenu, base::Unretained(this)),
                            vector_icons::kGridViewIcon,
                            std::u16string(),
                            Edge::kNone,
                            Edge::kNone),
      browser_(browser) {
  // Later methods use the browser without a null check, so a null one stops here.
  CHECK(browser_);
  SetTooltipText(u"Tabs: groups, split view, search");
  // The button has no text, so assistive technology needs this name.
  GetViewAccessibility().SetName(u"Vorn tab menu");
  // Centred across the strip by the region's flex layout.
  SetProperty(views::kCrossAxisAlignmentKey, views::LayoutAlignment::kCenter);
}

// Defined here because the header only forward-declares MenuRunner. Members are destroyed in
// reverse order of declaration: runner, main model, submenu model, the same order ShowMenu() uses.
TabMenuButton::~TabMenuButton() = default;

void TabMenuButton::ShowMenu() {
  // The button is the delegate of both models, so enabled and checked states are asked of it and
  // are not stored in the items.
  auto menu_model = std::make_unique<ui::SimpleMenuModel>(this);
  for (const CommandLabel& item : kTabGroupCommands)
    menu_model->AddItem(item.command_id, item.label);
  menu_model->AddSeparator(ui::NORMAL_SEPARATOR);
  menu_model->AddItem(IDC_TAB_SEARCH, u"Search tabs");
  menu_model->AddItem(IDC_RESTORE_TAB, u"Reopen closed tab");
  menu_model->AddSeparator(ui::NORMAL_SEPARATOR);
  menu_model->AddItem(IDC_TOGGLE_VERTICAL_TABS, u"Vertical tabs on or off");

  std::unique_ptr<ui::SimpleMenuModel> workspaces_menu_model;
  // This refills the list that the entries' command ids index, so it has to come before the
  // submenu is built.
  if (ReadWorkspaces()) {
    workspaces_menu_model = std::make_unique<ui::SimpleMenuModel>(this);
    const int32_t session_id = GetWindowSessionId();
    bool shows_this_window = false;
    for (size_t i = 0; i < workspaces_.size(); ++i) {
      // The id carries the position in the list: the third entry, i = 2, gets 65794. The check
      // mark comes from IsMenuCommandChecked().
      workspaces_menu_model->AddCheckItem(kFirstWorkspaceCommand + static_cast<int>(i),
                                          workspaces_[i].name);
      shows_this_window |= workspaces_[i].window == session_id;
    }
    // Dropped by the model while it has no entries above it.
    workspaces_menu_model->AddSeparator(ui::NORMAL_SEPARATOR);
    workspaces_menu_model->AddItem(kNewWorkspaceCommand, u"New workspace");
    // A window that already shows a workspace is saved by the extension.
    if (!shows_this_window)
      workspaces_menu_model->AddItem(kSaveWorkspaceCommand, u"Save this window as a workspace");
    workspaces_menu_model->AddItem(kManageWorkspacesCommand, u"Manage workspaces\u2026");

    menu_model->AddSeparator(ui::NORMAL_SEPARATOR);
    // The main model gets only a plain pointer to the submenu model, which must therefore outlive
    // it.
    menu_model->AddSubMenu(kWorkspacesSubmenuCommand, u"Workspaces", workspaces_menu_model.get());
  }

  auto menu_runner =
      std::make_unique<views::MenuRunner>(menu_model.get(), views::MenuRunner::HAS_MNEMONICS);

  // The last press's runner goes first, closing its menu, then its models.
  std::unique_ptr<views::MenuRunner> old_runner =
      std::exchange(menu_runner_, std::move(menu_runner));
  std::unique_ptr<ui::SimpleMenuModel> old_menu_model =
      std::exchange(menu_model_, std::move(menu_model));
  std::unique_ptr<ui::SimpleMenuModel> old_workspaces_menu_model;
  // With workspaces off the earlier submenu model stays in its member. The new main menu has no
  // pointer to it, and a later press with workspaces on replaces it.
  if (workspaces_menu_model) {
    old_workspaces_menu_model =
        std::exchange(workspaces_menu_model_, std::move(workspaces_menu_model));
  }
  // The members already hold the new objects here, so whatever runs while the old menu closes sees
  // the new state.
  old_runner.reset();
  old_menu_model.reset();
  old_workspaces_menu_model.reset();

  menu_runner_->RunMenuAt(GetWidget(), /*button_controller=*/nullptr, GetBoundsInScreen(),
                          views::MenuAnchorPosition::kTopLeft, ui::mojom::MenuSourceType::kMouse);
}

bool TabMenuButton::ReadWorkspaces() {
  // Cleared before the early returns, so switching workspaces off also empties the list.
  workspaces_.clear();
  const std::optional<base::Value::Dict> settings = ReadJsonDictPref(kWorkspaces);
  // Counts as off when the dictionary can't be read, or when "on" is missing or is not a boolean.
  if (!settings || !settings->FindBool("on").value_or(false))
    return false;
  const base::Value::List* list = settings->FindList("list");
  // Switched on without a list still gives a submenu, holding only the fixed items.
  if (!list)
    return true;
  for (const base::Value& element : *list) {
    // The limit counts accepted entries, so a skipped element uses up no place. Fifty entries take
    // the commands 65792 to 65841.
    if (workspaces_.size() >= kMaxWorkspaces)
      break;
    const base::Value::Dict* workspace = element.GetIfDict();
    if (!workspace)
      continue;
    const std::string* id = workspace->FindString("id");
    const std::string* name = workspace->FindString("name");
    // An entry needs both strings, though either may be empty. A bad element is skipped and the
    // rest are still read.
    if (!id || !name)
      continue;
    WorkspaceEntry entry;
    entry.id = *id;
    entry.name = base::UTF8ToUTF16(*name);
    // The reader keeps only numbers that fit in 32 bits as integers; a
    // fraction, a larger number or a text names no window.
    entry.window = workspace->FindInt("window").value_or(0);
    workspaces_.push_back(std::move(entry));
  }
  return true;
}

bool TabMenuButton::IsMenuCommandEnabled(int command_id) const {
  // Covers the whole range from 65536 up, including ids that no item uses. Below it the controller
  // is asked on each call, so an open menu follows changes; without a controller the command is
  // disabled.
  if (command_id >= kWorkspacesSubmenuCommand)
    return true;
  const chrome::BrowserCommandController* controller = GetCommandController();
  return controller && controller->IsCommandEnabled(command_id);
}

bool TabMenuButton::IsMenuCommandChecked(int command_id) const {
  // Without this test a smaller id would give a negative difference, which turns into a huge
  // index.
  if (command_id < kFirstWorkspaceCommand)
    return false;
  const size_t index = static_cast<size_t>(command_id - kFirstWorkspaceCommand);
  return index < workspaces_.size() && workspaces_[index].window == GetWindowSessionId();
}

void TabMenuButton::ExecuteCommand(int command_id, int event_flags) {
  // Entry commands lie above the fixed ones, so they are taken out before the switch. An index
  // past the end of the list sends nothing.
  if (command_id >= kFirstWorkspaceCommand) {
    const size_t index = static_cast<size_t>(command_id - kFirstWorkspaceCommand);
    if (index < workspaces_.size())
      SendWorkspaceRequest("open", workspaces_[index]);
    return;
  }
  switch (command_id) {
    case kNewWorkspaceCommand:
      // An empty entry makes the record's "id" an empty string.
      SendWorkspaceRequest("new", WorkspaceEntry());
      return;
    case kSaveWorkspaceCommand:
      SendWorkspaceRequest("save", WorkspaceEntry());
      return;
    case kManageWorkspacesCommand:
      SendWorkspaceRequest("manage", WorkspaceEntry());
      return;
    default:
      // Browser commands end here, and so does any id below the entries that has no case of its
      // own. The event flags are ignored: the disposition is the current tab whatever keys or
      // buttons were used.
      if (chrome::BrowserCommandController* controller = GetCommandController()) {
        controller->ExecuteCommandWithDisposition(command_id, WindowOpenDisposition::kCurrentTab,
                                                  base::TimeTicks::Now());
      }
      return;
  }
}

void TabMenuButton::SendWorkspaceRequest(const std::string& action, const WorkspaceEntry& entry) {
  base::Value::Dict request;
  request.Set("action", action);
  request.Set("id", entry.id);
  // This is the window the menu was opened in, even for "open", where the entry may name another
  // window in its own field.
  request.Set("window", GetWindowSessionId());
  WriteRequestRecord(kWorkspaceRequest, request);
}

// The models call these two private overrides, which forward to the public virtual methods that
// tests call directly.
bool TabMenuButton::IsCommandIdEnabled(int command_id) const {
  return IsMenuCommandEnabled(command_id);
}

bool TabMenuButton::IsCommandIdChecked(int command_id) const {
  return IsMenuCommandChecked(command_id);
}

chrome::BrowserCommandController* TabMenuButton::GetCommandController() const {
  return ui::ScopedUnownedUserData<chrome::BrowserCommandController>::Get(
      browser_->GetUnownedUserDataHost());
}

int32_t TabMenuButton::GetWindowSessionId() const {
  return browser_->GetSessionID().id();
}

// The class metadata defined here is what IsViewClass() checks when the paint order is put
// together.
BEGIN_METADATA(TabMenuButton)
END_METADATA

void AddTabMenuButton(views::View* tab_strip_region, BrowserWindowInterface* browser) {
  if (!browser || browser->GetType() != BrowserWindowInterface::TYPE_NORMAL)
    return;
  tab_strip_region->AddChildView(std::make_unique<TabMenuButton>(browser));
}

// Views later in the list are painted over earlier ones, so a region that wants the button on top
// calls this after adding its own views. Nothing checks for duplicates: a button already in the
// list would appear twice.
void AppendTabMenuButtonsInZOrder(const views::View* tab_strip_region,
                                  views::View::Views& children) {
  for (views::View* child : tab_strip_region->children()) {
    if (views::IsViewClass<TabMenuButton>(child))
      children.push_back(child);
  }
}

}  // namespace vorn
