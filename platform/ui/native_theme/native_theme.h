#ifndef UI_NATIVE_THEME_NATIVE_THEME_H_
#define UI_NATIVE_THEME_NATIVE_THEME_H_

namespace ui {

// The system's appearance: light or dark. Widgets take their colours from it.
class NativeTheme {
 public:
  static NativeTheme* GetInstanceForNativeUi();

  NativeTheme(const NativeTheme&) = delete;
  NativeTheme& operator=(const NativeTheme&) = delete;

  bool ShouldUseDarkColors() const { return use_dark_colors_; }
  void set_use_dark_colors(bool use_dark_colors) { use_dark_colors_ = use_dark_colors; }

 private:
  NativeTheme() = default;
  bool use_dark_colors_ = false;
};

}  // namespace ui

#endif  // UI_NATIVE_THEME_NATIVE_THEME_H_
