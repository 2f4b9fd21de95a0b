/*
 * Finds the unowned user data host of a window, creating it on the first request. The host is
 * stored in the window's own user data, so later calls return the same one and it is destroyed
 * with the window.
 */
#include "chrome/browser/ui/browser_window/public/unowned_user_data_host_lookup.h"

#include <memory>

#include "base/check.h"
#include "base/supports_user_data.h"
#include "chrome/browser/ui/browser_window/public/browser_window_interface.h"
#include "ui/base/unowned_user_data/unowned_user_data_host.h"

namespace {

// User data is keyed by this array's address, not its text.
const char kHostKey[] = "UnownedUserDataHost";

// Wraps the host so that user data can own it.
struct HostHolder : public base::SupportsUserData::Data {
  ui::UnownedUserDataHost host;
};

}  // namespace

ui::UnownedUserDataHost& GetUnownedUserDataHostOf(BrowserWindowInterface& browser) {
  // Every window of the stand-in is a Browser, which carries user data.
  auto* user_data = dynamic_cast<base::SupportsUserData*>(&browser);
  // The cast goes sideways between two base classes and gives null for an object that lacks the
  // second.
  CHECK(user_data) << "a browser window without user data";
  auto* holder = static_cast<HostHolder*>(user_data->GetUserData(kHostKey));
  if (!holder) {
    auto owned = std::make_unique<HostHolder>();
    // Taken before the move, which leaves |owned| null.
    holder = owned.get();
    user_data->SetUserData(kHostKey, std::move(owned));
  }
  return holder->host;
}
