#include "chrome/browser/ui/browser_window/public/browser_window_interface_iterator.h"

#include <utility>
#include <vector>

#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_list.h"
#include "components/sessions/core/session_id.h"

namespace {

bool IsStillOpen(const Browser* browser, SessionID session_id) {
  for (const Browser* open : *BrowserList::GetInstance()) {
    if (open == browser)
      return open->session_id() == session_id;
  }
  return false;
}

}  // namespace

void ForEachCurrentBrowserWindowInterfaceOrderedByCreation(
    base::FunctionRef<bool(BrowserWindowInterface*)> on_browser) {
  // A snapshot, so that a window opened by the callback is not visited; the
  // session id tells a closed window from a new one at the same address.
  std::vector<std::pair<Browser*, SessionID>> snapshot;
  for (Browser* browser : *BrowserList::GetInstance())
    snapshot.emplace_back(browser, browser->session_id());
  for (const auto& [browser, session_id] : snapshot) {
    if (!IsStillOpen(browser, session_id))
      continue;
    if (!on_browser(browser))
      return;
  }
}
