#ifndef UI_VIEWS_WIDGET_WIDGET_H_
#define UI_VIEWS_WIDGET_WIDGET_H_

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/memory/weak_ptr.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/gfx/native_widget_types.h"
#include "ui/views/view.h"

namespace ui {
class ColorProvider;
class KeyEvent;
}  // namespace ui

namespace views {

namespace internal {
class RootView;
}

// A window, or a popup parented to one. Holds a root view that the contents
// view fills. The stand-in has no window system: bounds are screen
// coordinates, one activatable widget at a time is active, and a popup is
// drawn over its parent when the parent is rendered.
class Widget {
 public:
  struct InitParams {
    enum Type {
      TYPE_WINDOW = 0,
      TYPE_WINDOW_FRAMELESS,
      TYPE_CONTROL,
      TYPE_POPUP,
      TYPE_MENU,
      TYPE_TOOLTIP,
      TYPE_BUBBLE,
      TYPE_DRAG,
    };
    enum Ownership {
      // Closing deletes the widget.
      NATIVE_WIDGET_OWNS_WIDGET = 0,
      WIDGET_OWNS_NATIVE_WIDGET,
      // The caller owns the widget; closing only hides it.
      CLIENT_OWNS_WIDGET,
    };
    enum class WindowOpacity { kInferred = 0, kOpaque, kTranslucent };
    enum class Activatable { kDefault = 0, kYes, kNo };
    enum class ShadowType { kDefault = 0, kNone, kDrop };

    explicit InitParams(Ownership ownership, Type type = TYPE_WINDOW);
    InitParams(const InitParams&);
    InitParams(InitParams&&);
    InitParams& operator=(const InitParams&);
    InitParams& operator=(InitParams&&);
    ~InitParams();

    Type type;
    Ownership ownership;
    WindowOpacity opacity = WindowOpacity::kInferred;
    Activatable activatable = Activatable::kDefault;
    ShadowType shadow_type = ShadowType::kDefault;
    // For a popup or child window: the native view it belongs to.
    gfx::NativeView parent = nullptr;
    gfx::Rect bounds;
    std::string name;
  };

  Widget();
  explicit Widget(InitParams params);
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;
  ~Widget();

  static Widget* GetWidgetForNativeView(gfx::NativeView native_view);

  void Init(InitParams params);
  bool is_initialized() const { return !!root_view_; }

  // The widget owns |view| and sizes it to its client area.
  template <typename T>
  T* SetContentsView(std::unique_ptr<T> view) {
    T* raw = view.get();
    SetContentsViewImpl(std::move(view));
    return raw;
  }
  View* GetContentsView() { return contents_view_; }
  View* GetRootView();
  const View* GetRootView() const;

  void Show();
  void Hide();
  // Hides; a widget owned by its native widget is then deleted soon.
  void Close();
  bool IsClosed() const { return closed_; }
  bool IsVisible() const { return visible_; }

  void Activate();
  void Deactivate();
  bool IsActive() const { return active_; }
  bool CanActivate() const;

  void SetBounds(const gfx::Rect& bounds);
  void SetSize(const gfx::Size& size);
  gfx::Rect GetWindowBoundsInScreen() const { return bounds_; }
  gfx::Rect GetClientAreaBoundsInScreen() const { return bounds_; }

  void SetFullscreen(bool fullscreen);
  bool IsFullscreen() const { return fullscreen_; }

  gfx::NativeView GetNativeView() const;
  gfx::NativeWindow GetNativeWindow() const { return GetNativeView(); }
  // The widget whose native view is this one's parent, or null.
  Widget* parent() const { return parent_; }
  const std::vector<Widget*>& child_widgets() const { return child_widgets_; }
  InitParams::Type type() const { return params_.type; }
  const InitParams& GetInitParamsForTesting() const { return params_; }

  const ui::ColorProvider* GetColorProvider() const;

  // A key typed while this widget has the keyboard. The stand-in keeps no
  // focus: the contents view gets it.
  void OnKeyEvent(ui::KeyEvent* event);

  // Layout runs on a posted task after the tree is invalidated (as the
  // platform lays out on its next frame), or now through this call.
  void ScheduleLayout();
  void LayoutRootViewIfNecessary();

 private:
  void SetContentsViewImpl(std::unique_ptr<View> view);
  void OnParentDestroyed();

  InitParams params_{InitParams::CLIENT_OWNS_WIDGET};
  std::unique_ptr<gfx::NativeViewHandle> native_view_;
  std::unique_ptr<internal::RootView> root_view_;
  View* contents_view_ = nullptr;
  Widget* parent_ = nullptr;
  std::vector<Widget*> child_widgets_;
  gfx::Rect bounds_;
  bool visible_ = false;
  bool active_ = false;
  bool closed_ = false;
  bool fullscreen_ = false;
  bool layout_pending_ = false;
  base::WeakPtrFactory<Widget> weak_factory_{this};
};

}  // namespace views

#endif  // UI_VIEWS_WIDGET_WIDGET_H_
