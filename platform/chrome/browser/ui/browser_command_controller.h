#ifndef CHROME_BROWSER_UI_BROWSER_COMMAND_CONTROLLER_H_
#define CHROME_BROWSER_UI_BROWSER_COMMAND_CONTROLLER_H_

#include <map>
#include <vector>

#include "base/memory/raw_ptr.h"
#include "base/time/time.h"
#include "ui/base/unowned_user_data/scoped_unowned_user_data.h"
#include "ui/base/window_open_disposition.h"

class Browser;

namespace chrome {

// The browser commands of one window: which it supports, which are enabled
// now, and running them. Every window has one, registered in the window's
// unowned user data under kDataKeyImpl for the window's lifetime.
//
// The stand-in keeps the platform's enabled state of the tab commands but
// carries none of them out: a command that may run is recorded, so that what
// the window was asked to do can be seen.
class BrowserCommandController {
 public:
  DECLARE_USER_DATA(BrowserCommandController);

  // A command that was run.
  struct ExecutedCommand {
    int id = 0;
    WindowOpenDisposition disposition = WindowOpenDisposition::kUnknown;
    base::TimeTicks time_stamp;
  };

  explicit BrowserCommandController(Browser* browser);
  BrowserCommandController(const BrowserCommandController&) = delete;
  BrowserCommandController& operator=(const BrowserCommandController&) = delete;
  ~BrowserCommandController();

  bool SupportsCommand(int id) const;
  // False for a command the window does not support.
  bool IsCommandEnabled(int id) const;
  // Runs |id| when it is supported and enabled; returns whether it ran.
  bool ExecuteCommand(int id, base::TimeTicks time_stamp = base::TimeTicks::Now());
  bool ExecuteCommandWithDisposition(int id,
                                     WindowOpenDisposition disposition,
                                     base::TimeTicks time_stamp = base::TimeTicks::Now());
  // Sets the enabled state; a command not supported yet becomes supported.
  void UpdateCommandEnabled(int id, bool state);

  const std::vector<ExecutedCommand>& executed_commands_for_testing() const {
    return executed_commands_;
  }

 private:
  void InitCommandState();

  const raw_ptr<Browser> browser_;
  // Supported commands and whether each is enabled.
  std::map<int, bool> commands_;
  std::vector<ExecutedCommand> executed_commands_;
  ui::ScopedUnownedUserData<BrowserCommandController> scoped_unowned_user_data_;
};

}  // namespace chrome

#endif  // CHROME_BROWSER_UI_BROWSER_COMMAND_CONTROLLER_H_
