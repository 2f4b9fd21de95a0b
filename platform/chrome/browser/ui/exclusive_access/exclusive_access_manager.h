#ifndef CHROME_BROWSER_UI_EXCLUSIVE_ACCESS_EXCLUSIVE_ACCESS_MANAGER_H_
#define CHROME_BROWSER_UI_EXCLUSIVE_ACCESS_EXCLUSIVE_ACCESS_MANAGER_H_

#include "base/callback_list.h"
#include "base/functional/callback.h"
#include "chrome/browser/ui/exclusive_access/fullscreen_controller.h"
#include "ui/base/unowned_user_data/scoped_unowned_user_data.h"

class BrowserWindowInterface;

// A window's exclusive-access state (fullscreen). Registered in the window's
// unowned user data under kDataKeyImpl for its lifetime.
class ExclusiveAccessManager {
 public:
  DECLARE_USER_DATA(ExclusiveAccessManager);

  // The manager of |browser|'s window, or null.
  static ExclusiveAccessManager* From(BrowserWindowInterface* browser);

  explicit ExclusiveAccessManager(BrowserWindowInterface* browser);
  ExclusiveAccessManager(const ExclusiveAccessManager&) = delete;
  ExclusiveAccessManager& operator=(const ExclusiveAccessManager&) = delete;
  ~ExclusiveAccessManager();

  FullscreenController* fullscreen_controller() { return &fullscreen_controller_; }

  // |callback| runs after every change of the exclusive-access state, until
  // the subscription is destroyed.
  [[nodiscard]] base::CallbackListSubscription RegisterChangeCallback(
      base::RepeatingClosure callback);

 private:
  void OnChanged();

  base::RepeatingClosureList change_callbacks_;
  FullscreenController fullscreen_controller_;
  ui::ScopedUnownedUserData<ExclusiveAccessManager> scoped_unowned_user_data_;
};

#endif  // CHROME_BROWSER_UI_EXCLUSIVE_ACCESS_EXCLUSIVE_ACCESS_MANAGER_H_
