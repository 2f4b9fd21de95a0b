#ifndef CHROME_BROWSER_UI_BROWSER_H_
#define CHROME_BROWSER_UI_BROWSER_H_

#include <memory>

#include "base/memory/raw_ptr.h"
#include "base/supports_user_data.h"
#include "chrome/browser/ui/browser_window/public/browser_window_interface.h"
#include "chrome/browser/ui/tabs/tab_strip_model_observer.h"
#include "components/sessions/core/session_id.h"

class Profile;
class TabStripModel;

namespace chrome {
class BrowserCommandController;
}

// One browser window: its type, its profile and its tabs. It joins the
// BrowserList when made and leaves it when destroyed, after closing its tabs.
// Other layers attach per-window data through base::SupportsUserData.
//
// Standing in for the window's view, it shows the active tab's contents and
// hides the one that stops being active (tests may change a contents'
// visibility afterwards, for example to occluded).
class Browser : public BrowserWindowInterface,
                public base::SupportsUserData,
                public TabStripModelObserver {
 public:
  struct CreateParams {
    CreateParams(Profile* profile, bool user_gesture);
    CreateParams(Type type, Profile* profile, bool user_gesture);

    Type type;
    raw_ptr<Profile> profile;
    bool user_gesture;
  };

  static std::unique_ptr<Browser> Create(const CreateParams& params);

  Browser(const Browser&) = delete;
  Browser& operator=(const Browser&) = delete;
  ~Browser() override;

  Type type() const { return type_; }
  bool is_type_normal() const { return type_ == TYPE_NORMAL; }
  bool is_type_popup() const { return type_ == TYPE_POPUP; }
  bool is_type_app() const { return type_ == TYPE_APP; }
  bool is_type_app_popup() const { return type_ == TYPE_APP_POPUP; }
  bool is_type_devtools() const { return type_ == TYPE_DEVTOOLS; }
  bool is_type_picture_in_picture() const { return type_ == TYPE_PICTURE_IN_PICTURE; }

  Profile* profile() const { return profile_; }
  TabStripModel* tab_strip_model() const { return tab_strip_model_.get(); }
  // Positive, and different for every window of the run.
  const SessionID& session_id() const { return session_id_; }
  // The window's browser commands; also in its unowned user data.
  chrome::BrowserCommandController* command_controller() { return command_controller_.get(); }

  // BrowserWindowInterface:
  Profile* GetProfile() override;
  TabStripModel* GetTabStripModel() override;
  Type GetType() const override;
  const SessionID& GetSessionID() const override;
  ui::UnownedUserDataHost& GetUnownedUserDataHost() override;
  const ui::UnownedUserDataHost& GetUnownedUserDataHost() const override;

  // TabStripModelObserver:
  void OnTabStripModelChanged(TabStripModel* tab_strip_model,
                              const TabStripModelChange& change,
                              const TabStripSelectionChange& selection) override;

 private:
  explicit Browser(const CreateParams& params);

  const Type type_;
  const raw_ptr<Profile> profile_;
  const SessionID session_id_;
  std::unique_ptr<TabStripModel> tab_strip_model_;
  // Last, so that it goes first, while the window is whole.
  std::unique_ptr<chrome::BrowserCommandController> command_controller_;
};

#endif  // CHROME_BROWSER_UI_BROWSER_H_
