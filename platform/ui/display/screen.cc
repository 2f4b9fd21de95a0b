/*
 * Creates the one shared screen on first use and never deletes it.
 */
#include "ui/display/screen.h"

namespace display {

// static
Screen* Screen::GetScreen() {
  static Screen* screen = new Screen();
  return screen;
}

}  // namespace display
