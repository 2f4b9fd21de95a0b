/*
 * Keeps a map from command id to enabled flag, and a log of the commands that ran. The constructor
 * fills the map from the window's type, and later UpdateCommandEnabled calls change it. Both
 * Execute methods pass through the same enabled check before anything is appended to the log.
 */
#include "chrome/browser/ui/browser_command_controller.h"

#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/ui/browser.h"

namespace chrome {

DEFINE_USER_DATA(BrowserCommandController);

// Browser calls this from its constructor body, so the type that InitCommandState reads is already
// set by then.
BrowserCommandController::BrowserCommandController(Browser* browser)
    : browser_(browser), scoped_unowned_user_data_(browser->GetUnownedUserDataHost(), *this) {
  InitCommandState();
}

BrowserCommandController::~BrowserCommandController() = default;

void BrowserCommandController::InitCommandState() {
  // The tab-strip commands belong to windows with a tab strip of their own.
  const bool normal = browser_->is_type_normal();
  UpdateCommandEnabled(IDC_CREATE_NEW_TAB_GROUP, normal);
  UpdateCommandEnabled(IDC_GROUP_UNGROUPED_TABS, normal);
  UpdateCommandEnabled(IDC_NEW_SPLIT_TAB, normal);
  UpdateCommandEnabled(IDC_TAB_SEARCH, normal);
  UpdateCommandEnabled(IDC_TOGGLE_VERTICAL_TABS, normal);
  // Nothing has been closed yet, so there is nothing to reopen.
  UpdateCommandEnabled(IDC_RESTORE_TAB, false);
}

bool BrowserCommandController::SupportsCommand(int id) const {
  return commands_.count(id) > 0;
}

bool BrowserCommandController::IsCommandEnabled(int id) const {
  auto it = commands_.find(id);
  // A missing id and an id stored as false give the same answer. Looking up with find, not
  // operator[], keeps a mere question from adding an entry, which would make the id count as
  // supported.
  return it != commands_.end() && it->second;
}

bool BrowserCommandController::ExecuteCommand(int id, base::TimeTicks time_stamp) {
  return ExecuteCommandWithDisposition(id, WindowOpenDisposition::kCurrentTab, time_stamp);
}

bool BrowserCommandController::ExecuteCommandWithDisposition(int id,
                                                             WindowOpenDisposition disposition,
                                                             base::TimeTicks time_stamp) {
  if (!IsCommandEnabled(id))
    return false;
  executed_commands_.push_back({id, disposition, time_stamp});
  return true;
}

void BrowserCommandController::UpdateCommandEnabled(int id, bool state) {
  commands_[id] = state;
}

}  // namespace chrome
