/*
 * Provides one shared theme object, made on first use and never destroyed.
 */
#include "ui/native_theme/native_theme.h"

namespace ui {

// static
NativeTheme* NativeTheme::GetInstanceForNativeUi() {
  static NativeTheme* theme = new NativeTheme();
  return theme;
}

}  // namespace ui
