#ifndef CHROME_BROWSER_VORN_VORN_TAB_MENU_H_
#define CHROME_BROWSER_VORN_VORN_TAB_MENU_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/memory/raw_ptr.h"
#include "chrome/browser/ui/views/tabs/tab_strip_control_button.h"
#include "ui/base/models/simple_menu_model.h"
#include "ui/views/view.h"

class BrowserWindowInterface;

namespace chrome {
class BrowserCommandController;
}

namespace views {
class MenuRunner;
}

namespace vorn {

// The grid button at the leading end of a normal window's tab strip. A press
// opens a menu of six browser commands and, while the companion extension has
// switched them on in "vorn.workspaces", a Workspaces submenu. What the user
// picks there goes back to the extension as a request record in
// "vorn.workspace_request"; the browser keeps no workspaces of its own.
//
// The preference is read at each press only: an open menu keeps the list of
// the press that opened it.
class TabMenuButton : public TabStripControlButton, public ui::SimpleMenuModel::Delegate {
  METADATA_HEADER(TabMenuButton, TabStripControlButton);

 public:
  // One accepted element of the preference's "list".
  struct WorkspaceEntry {
    WorkspaceEntry();
    WorkspaceEntry(const WorkspaceEntry&);
    WorkspaceEntry(WorkspaceEntry&&);
    WorkspaceEntry& operator=(const WorkspaceEntry&);
    WorkspaceEntry& operator=(WorkspaceEntry&&);
    ~WorkspaceEntry();

    // Sent back unchanged in an "open" request.
    std::string id;
    // The label of the entry's check item.
    std::u16string name;
    // The session id of the window showing the workspace; 0 names none.
    int32_t window = 0;
  };

  // Commands of the product's own items; the browser commands below these
  // keep the platform's ids.
  static constexpr int kWorkspacesSubmenuCommand = 65536;
  static constexpr int kNewWorkspaceCommand = 65537;
  static constexpr int kSaveWorkspaceCommand = 65538;
  static constexpr int kManageWorkspacesCommand = 65539;
  // Entry i of the list has command kFirstWorkspaceCommand + i.
  static constexpr int kFirstWorkspaceCommand = 65792;
  static constexpr size_t kMaxWorkspaces = 50;

  // |browser| is the window's and outlives the button.
  explicit TabMenuButton(BrowserWindowInterface* browser);
  TabMenuButton(const TabMenuButton&) = delete;
  TabMenuButton& operator=(const TabMenuButton&) = delete;
  ~TabMenuButton() override;

  // The pressed callback: builds the menus afresh and opens them under the
  // button, the same for a click, a key or an accessibility action.
  void ShowMenu();

  // ui::SimpleMenuModel::Delegate (both menus):
  virtual bool IsMenuCommandEnabled(int command_id) const;
  virtual bool IsMenuCommandChecked(int command_id) const;
  void ExecuteCommand(int command_id, int event_flags) override;

  // Writes {"action", "at", "id", "window"} into "vorn.workspace_request".
  // |entry| is the chosen workspace for "open", an empty one otherwise.
  void SendWorkspaceRequest(const std::string& action, const WorkspaceEntry& entry);

  const std::vector<WorkspaceEntry>& workspaces_for_testing() const { return workspaces_; }

 private:
  // ui::SimpleMenuModel::Delegate:
  bool IsCommandIdEnabled(int command_id) const override;
  bool IsCommandIdChecked(int command_id) const override;

  // The window's command controller, null if the window has none.
  chrome::BrowserCommandController* GetCommandController() const;
  int32_t GetWindowSessionId() const;
  // Fills |workspaces_| from "vorn.workspaces"; false when the extension has
  // not switched workspaces on.
  bool ReadWorkspaces();

  const raw_ptr<BrowserWindowInterface> browser_;
  std::vector<WorkspaceEntry> workspaces_;
  std::unique_ptr<ui::SimpleMenuModel> workspaces_menu_model_;
  std::unique_ptr<ui::SimpleMenuModel> menu_model_;
  std::unique_ptr<views::MenuRunner> menu_runner_;
};

// For the horizontal tab-strip region views.
//
// Adds a TabMenuButton as the next child of |tab_strip_region| when |browser|
// is a normal window; nothing without a browser or for any other type.
void AddTabMenuButton(views::View* tab_strip_region, BrowserWindowInterface* browser);
// Appends, in child order, every child of |tab_strip_region| that is a
// TabMenuButton (by class metadata, parents included) to the region's
// paint-order list |children|.
void AppendTabMenuButtonsInZOrder(const views::View* tab_strip_region,
                                  views::View::Views& children);

}  // namespace vorn

#endif  // CHROME_BROWSER_VORN_VORN_TAB_MENU_H_
