#ifndef UI_VIEWS_VIEW_H_
#define UI_VIEWS_VIEW_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/check.h"
#include "base/memory/weak_ptr.h"
#include "base/observer_list.h"
#include "ui/base/class_property.h"
#include "ui/base/metadata/metadata_header_macros.h"
#include "ui/base/mojom/menu_source_type.mojom-forward.h"
#include "ui/gfx/geometry/insets.h"
#include "ui/gfx/geometry/point.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/gfx/geometry/size.h"
#include "ui/views/layout/layout_types.h"

namespace gfx {
class Canvas;
}

namespace ui {
class Event;
class KeyEvent;
class MouseEvent;
struct AXActionData;
}  // namespace ui

namespace ui {
class ColorProvider;
}

namespace views {

class Background;
class Border;
class ContextMenuController;
class LayoutManager;
class ViewAccessibility;
class ViewObserver;
class Widget;

// A rectangle in a tree of views, drawn into its widget. A view owns its
// children: removing all of them, or destroying the view, deletes them.
class View : public ui::PropertyHandler {
  METADATA_HEADER_BASE(View);

 public:
  using Views = std::vector<View*>;

  View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;
  ~View() override;

  // Tree ---------------------------------------------------------------------

  View* parent() { return parent_; }
  const View* parent() const { return parent_; }
  const Views& children() const { return children_; }

  // Adds |view| after the present children; the parent owns it.
  template <typename T>
  T* AddChildView(std::unique_ptr<T> view) {
    T* raw = view.release();
    AddChildViewAtImpl(raw, children_.size());
    return raw;
  }
  template <typename T>
  T* AddChildViewAt(std::unique_ptr<T> view, size_t index) {
    T* raw = view.release();
    AddChildViewAtImpl(raw, index);
    return raw;
  }
  // Takes ownership of a raw pointer, as the platform still allows.
  template <typename T>
  T* AddChildView(T* view) {
    AddChildViewAtImpl(view, children_.size());
    return view;
  }
  // Gives a child back to the caller.
  template <typename T>
  std::unique_ptr<T> RemoveChildViewT(T* view) {
    DoRemoveChildView(view);
    return std::unique_ptr<T>(view);
  }
  // Removes and deletes every child.
  void RemoveAllChildViews();
  bool Contains(const View* view) const;
  std::optional<size_t> GetIndexOf(const View* view) const;
  // The children in the order they are painted, back to front.
  virtual Views GetChildrenInZOrder();

  // Widget -------------------------------------------------------------------

  // The widget of this view's tree; null until the tree is in one.
  virtual Widget* GetWidget();
  virtual const Widget* GetWidget() const;
  // The colours of the widget's theme; null outside a widget.
  const ui::ColorProvider* GetColorProvider() const;

  // Bounds (in the parent's coordinates) -------------------------------------

  void SetBounds(int x, int y, int width, int height);
  void SetBoundsRect(const gfx::Rect& bounds);
  void SetSize(const gfx::Size& size);
  void SetPosition(const gfx::Point& position);
  const gfx::Rect& bounds() const { return bounds_; }
  int x() const { return bounds_.x(); }
  int y() const { return bounds_.y(); }
  int width() const { return bounds_.width(); }
  int height() const { return bounds_.height(); }
  const gfx::Size& size() const { return bounds_.size(); }
  const gfx::Point& origin() const { return bounds_.origin(); }
  gfx::Rect GetLocalBounds() const;
  // The local bounds less the border's insets.
  gfx::Rect GetContentsBounds() const;
  gfx::Insets GetInsets() const;
  gfx::Rect GetBoundsInScreen() const;

  static void ConvertPointToScreen(const View* src, gfx::Point* point);
  static void ConvertPointToTarget(const View* source, const View* target, gfx::Point* point);

  // Visibility ---------------------------------------------------------------

  // Changing the flag tells this view's and its descendants' observers and
  // invalidates the parent's layout.
  virtual void SetVisible(bool visible);
  bool GetVisible() const { return visible_; }
  // Visible, and so are all ancestors up to the widget's root.
  bool IsDrawn() const;

  void SetEnabled(bool enabled);
  bool GetEnabled() const { return enabled_; }

  // Sizes --------------------------------------------------------------------

  gfx::Size GetPreferredSize() const;
  gfx::Size GetPreferredSize(const SizeBounds& available_size) const;
  // A fixed preferred size; nullopt returns to the calculated one.
  void SetPreferredSize(std::optional<gfx::Size> size);
  virtual gfx::Size GetMinimumSize() const;
  virtual int GetHeightForWidth(int width) const;
  // Tells the parent (which lays out again) and the observers.
  void PreferredSizeChanged();

  // Layout -------------------------------------------------------------------

  template <typename T>
  T* SetLayoutManager(std::unique_ptr<T> layout_manager) {
    T* raw = layout_manager.get();
    SetLayoutManagerImpl(std::move(layout_manager));
    return raw;
  }
  LayoutManager* GetLayoutManager() const { return layout_manager_.get(); }
  // Marks this view and its ancestors for layout; the widget lays out on its
  // next pass.
  void InvalidateLayout();
  bool needs_layout() const { return needs_layout_; }
  // Lays out now: the layout manager places the children, then children
  // that still need it lay out.
  void DeprecatedLayoutImmediately();

  // Painting -----------------------------------------------------------------

  void SetBackground(std::unique_ptr<Background> background);
  Background* GetBackground() const { return background_.get(); }
  void SetBorder(std::unique_ptr<Border> border);
  Border* GetBorder() const { return border_.get(); }
  // Paints this view and its children at the view's place in |canvas|, whose
  // origin is the parent's.
  void Paint(gfx::Canvas* canvas);
  void SchedulePaint() {}

  // Input and assistive technology -------------------------------------------

  void set_context_menu_controller(ContextMenuController* controller) {
    context_menu_controller_ = controller;
  }
  ContextMenuController* context_menu_controller() { return context_menu_controller_; }
  // As a right click at |point| (screen coordinates) would.
  void ShowContextMenu(const gfx::Point& point, ui::mojom::MenuSourceType source_type);

  void SetTooltipText(const std::u16string& tooltip_text);
  virtual std::u16string GetTooltipText(const gfx::Point& p = gfx::Point()) const;
  ViewAccessibility& GetViewAccessibility();
  const ViewAccessibility& GetViewAccessibility() const;
  // The cursor (the screen's cursor point) is inside this drawn view.
  bool IsMouseHovered() const;

  // Input events. OnEvent hands an event to the handler of its type; a
  // right-button press first opens the context menu. A handler may delete
  // the view: nothing touches it after the handler returns.
  virtual void OnEvent(ui::Event* event);
  // True when the view wants the matching release.
  virtual bool OnMousePressed(const ui::MouseEvent& event);
  virtual void OnMouseReleased(const ui::MouseEvent& event);
  virtual bool OnKeyPressed(const ui::KeyEvent& event);
  // Assistive technology's request: the default action clicks the view's
  // centre with the left button (press, then release); the context-menu
  // action opens the context menu at the centre, as the menu key does.
  // False for an action the view does not take.
  virtual bool HandleAccessibleAction(const ui::AXActionData& action_data);

  void AddObserver(ViewObserver* observer);
  void RemoveObserver(ViewObserver* observer);
  bool HasObserver(const ViewObserver* observer) const;

  std::string_view GetClassName() const;

 protected:
  virtual gfx::Size CalculatePreferredSize(const SizeBounds& available_size) const;
  virtual void Layout();
  virtual void OnBoundsChanged(const gfx::Rect& previous_bounds) {}
  virtual void VisibilityChanged(View* starting_from, bool is_visible) {}
  virtual void ChildPreferredSizeChanged(View* child) {}
  virtual void ChildVisibilityChanged(View* child) {}
  // The view's tree joined a widget / is leaving it.
  virtual void AddedToWidget() {}
  virtual void RemovedFromWidget() {}
  virtual void OnPaint(gfx::Canvas* canvas);
  virtual void OnPaintBackground(gfx::Canvas* canvas);
  virtual void OnPaintBorder(gfx::Canvas* canvas);
  virtual void PaintChildren(gfx::Canvas* canvas);

 private:
  friend class Widget;

  void AddChildViewAtImpl(View* view, size_t index);
  void DoRemoveChildView(View* view);
  void SetLayoutManagerImpl(std::unique_ptr<LayoutManager> layout_manager);
  void PropagateAddedToWidget();
  void PropagateRemovedFromWidget();
  void PropagateVisibilityNotifications(View* start, bool is_visible);

  View* parent_ = nullptr;
  Views children_;
  gfx::Rect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  bool needs_layout_ = true;
  std::optional<gfx::Size> preferred_size_;
  std::unique_ptr<LayoutManager> layout_manager_;
  std::unique_ptr<Background> background_;
  std::unique_ptr<Border> border_;
  ContextMenuController* context_menu_controller_ = nullptr;
  std::u16string tooltip_text_;
  std::unique_ptr<ViewAccessibility> view_accessibility_;
  base::ObserverList<ViewObserver> observers_;
};

}  // namespace views

#endif  // UI_VIEWS_VIEW_H_
