/*
 * Keeps two flags, one for the window and one for a tab holding it, and runs the owner's callback
 * after they change. A tab in fullscreen implies a fullscreen window, so the tab methods set or
 * clear both flags together.
 */
#include "chrome/browser/ui/exclusive_access/fullscreen_controller.h"

FullscreenController::FullscreenController(base::RepeatingClosure on_changed)
    : on_changed_(std::move(on_changed)) {}

FullscreenController::~FullscreenController() = default;

bool FullscreenController::IsFullscreenForBrowser() const {
  return window_fullscreen_ && !tab_fullscreen_;
}

bool FullscreenController::IsTabFullscreen() const {
  return tab_fullscreen_;
}

void FullscreenController::ToggleBrowserFullscreenMode() {
  if (tab_fullscreen_) {
    // Leaving tab fullscreen through the browser's toggle leaves both.
    tab_fullscreen_ = false;
    window_fullscreen_ = false;
  } else {
    window_fullscreen_ = !window_fullscreen_;
  }
  // Runs after the flags are updated, so callbacks read the new state.
  Changed();
}

void FullscreenController::EnterFullscreenModeForTab() {
  // A repeated request changes nothing and is not reported.
  if (tab_fullscreen_)
    return;
  tab_fullscreen_ = true;
  window_fullscreen_ = true;
  Changed();
}

void FullscreenController::ExitFullscreenModeForTab() {
  if (!tab_fullscreen_)
    return;
  tab_fullscreen_ = false;
  window_fullscreen_ = false;
  Changed();
}

void FullscreenController::Changed() {
  // A null callback is allowed and skipped.
  if (on_changed_)
    on_changed_.Run();
}
