#ifndef CHROME_BROWSER_UI_EXCLUSIVE_ACCESS_FULLSCREEN_CONTROLLER_H_
#define CHROME_BROWSER_UI_EXCLUSIVE_ACCESS_FULLSCREEN_CONTROLLER_H_

#include "base/functional/callback.h"

// The window's fullscreen state: browser fullscreen (the user's choice) or
// tab fullscreen (a page holds the window in fullscreen). Each change is
// reported to the owning manager.
class FullscreenController {
 public:
  explicit FullscreenController(base::RepeatingClosure on_changed);
  FullscreenController(const FullscreenController&) = delete;
  FullscreenController& operator=(const FullscreenController&) = delete;
  ~FullscreenController();

  // The window is fullscreen and a tab did not ask for it.
  bool IsFullscreenForBrowser() const;
  // A page holds the window in fullscreen.
  bool IsTabFullscreen() const;

  void ToggleBrowserFullscreenMode();
  void EnterFullscreenModeForTab();
  void ExitFullscreenModeForTab();

 private:
  void Changed();

  base::RepeatingClosure on_changed_;
  bool window_fullscreen_ = false;
  bool tab_fullscreen_ = false;
};

#endif  // CHROME_BROWSER_UI_EXCLUSIVE_ACCESS_FULLSCREEN_CONTROLLER_H_
