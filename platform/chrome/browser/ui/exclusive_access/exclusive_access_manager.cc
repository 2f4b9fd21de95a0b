/*
 * Ties a window's fullscreen state to those who watch it. The manager registers itself in the
 * window's user data host, where From() finds it, and passes each change from its
 * FullscreenController on to the subscribed callbacks.
 */
#include "chrome/browser/ui/exclusive_access/exclusive_access_manager.h"

#include "base/functional/bind.h"
#include "chrome/browser/ui/browser_window/public/browser_window_interface.h"
#include "chrome/browser/ui/browser_window/public/unowned_user_data_host_lookup.h"

DEFINE_USER_DATA(ExclusiveAccessManager);

// static
ExclusiveAccessManager* ExclusiveAccessManager::From(BrowserWindowInterface* browser) {
  if (!browser)
    return nullptr;
  return ui::ScopedUnownedUserData<ExclusiveAccessManager>::Get(
      GetUnownedUserDataHostOf(*browser));
}

// |browser| must not be null here, unlike in From(). Unretained works because the controller is a
// member and goes away with the manager.
ExclusiveAccessManager::ExclusiveAccessManager(BrowserWindowInterface* browser)
    : fullscreen_controller_(
          base::BindRepeating(&ExclusiveAccessManager::OnChanged, base::Unretained(this))),
      scoped_unowned_user_data_(GetUnownedUserDataHostOf(*browser), *this) {}

ExclusiveAccessManager::~ExclusiveAccessManager() = default;

base::CallbackListSubscription ExclusiveAccessManager::RegisterChangeCallback(
    base::RepeatingClosure callback) {
  return change_callbacks_.Add(std::move(callback));
}

void ExclusiveAccessManager::OnChanged() {
  change_callbacks_.Notify();
}
