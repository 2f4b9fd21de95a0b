/*
 * Keeps a tree of rectangles in which parents own their children, and moves layout, visibility,
 * painting and input along the links between them. A change that affects layout sets needs_layout_
 * on the view and climbs to the top, where the widget is asked to schedule a pass; the pass comes
 * back down through SetBoundsRect and Layout, clearing the flag on the way. Widget and visibility
 * news goes to a virtual hook first and then to that view's observers. Walks that call such hooks
 * use a copy of the child list, because a hook may edit the real one.
 */
#include "ui/views/view.h"

#include <algorithm>

#include "ui/accessibility/ax_action_data.h"
#include "ui/base/metadata/metadata_impl_macros.h"
#include "ui/display/screen.h"
#include "ui/events/event.h"
#include "ui/gfx/canvas.h"
#include "ui/views/accessibility/view_accessibility.h"
#include "ui/views/background.h"
#include "ui/views/border.h"
#include "ui/views/context_menu_controller.h"
#include "ui/views/layout/layout_manager.h"
#include "ui/views/view_observer.h"
#include "ui/views/widget/widget.h"

namespace views {

View::View() = default;

View::~View() {
  // Observers hear first, while the parent link, the children and the properties can still be
  // read. Derived destructors have already run, so virtual calls from here on reach View's own
  // versions.
  for (ViewObserver& observer : observers_)
    observer.OnViewIsDeleting(this);
  // A view deleted directly takes itself out of its parent's list, which would otherwise keep a
  // dangling pointer. RemoveAllChildViews clears parent_ before it deletes, so this step is
  // skipped there.
  if (parent_)
    parent_->DoRemoveChildView(this);
  RemoveAllChildViews();
  // Owned properties (ink drops, highlight paths) may look at the view.
  ClearProperties();
}

// Tree ------------------------------------------------------------------------

void View::AddChildViewAtImpl(View* view, size_t index) {
  CHECK(view);
  CHECK_NE(view, this) << "a view cannot be its own child";
  if (view->parent_ == this) {
    // Moving within the same parent.
    auto it = std::find(children_.begin(), children_.end(), view);
    children_.erase(it);
    // The index counts positions after the erase. With children a, b, c, moving a to index 2 gives
    // b, c, a; AddChildView passes 3, which is clamped to 2 with the same result.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<ptrdiff_t>(index), view);
    InvalidateLayout();
    return;
  }
  // Leaving the old parent comes first, so a view that moves within a widget gets its removal
  // hooks before its added hooks.
  if (view->parent_)
    view->parent_->DoRemoveChildView(view);
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<ptrdiff_t>(index), view);
  view->parent_ = this;
  if (layout_manager_)
    layout_manager_->ViewAdded(this, view);
  view->InvalidateLayout();
  InvalidateLayout();
  if (GetWidget())
    view->PropagateAddedToWidget();
}

void View::DoRemoveChildView(View* view) {
  auto it = std::find(children_.begin(), children_.end(), view);
  CHECK(it != children_.end()) << "not a child of this view";
  // The hooks run before the unlinking, because GetWidget climbs parent_ and would find no widget
  // afterwards.
  const bool in_widget = GetWidget() != nullptr;
  if (in_widget)
    view->PropagateRemovedFromWidget();
  children_.erase(it);
  view->parent_ = nullptr;
  if (layout_manager_)
    layout_manager_->ViewRemoved(this, view);
  InvalidateLayout();
}

void View::RemoveAllChildViews() {
  // Each child is unlinked before it is deleted, so its destructor finds no parent to leave.
  while (!children_.empty()) {
    View* child = children_.back();
    DoRemoveChildView(child);
    delete child;
  }
}

bool View::Contains(const View* view) const {
  for (const View* v = view; v; v = v->parent_) {
    if (v == this)
      return true;
  }
  return false;
}

std::optional<size_t> View::GetIndexOf(const View* view) const {
  auto it = std::find(children_.begin(), children_.end(), view);
  if (it == children_.end())
    return std::nullopt;
  return static_cast<size_t>(it - children_.begin());
}

View::Views View::GetChildrenInZOrder() {
  return children_;
}

// Widget ----------------------------------------------------------------------

Widget* View::GetWidget() {
  // Climbs to the topmost view, which has no parent and gives null here; a widget is found only
  // where an override on the way up supplies one.
  return parent_ ? parent_->GetWidget() : nullptr;
}

const Widget* View::GetWidget() const {
  return const_cast<View*>(this)->GetWidget();
}

const ui::ColorProvider* View::GetColorProvider() const {
  const Widget* widget = GetWidget();
  return widget ? widget->GetColorProvider() : nullptr;
}

void View::PropagateAddedToWidget() {
  AddedToWidget();
  for (ViewObserver& observer : observers_)
    observer.OnViewAddedToWidget(this);
  // A copy: a view may change its children when it joins.
  const Views children = children_;
  for (View* child : children) {
    // Skips a child that a hook earlier in the walk detached or moved to another parent.
    if (child->parent_ == this)
      child->PropagateAddedToWidget();
  }
}

void View::PropagateRemovedFromWidget() {
  const Views children = children_;
  for (View* child : children)
    child->PropagateRemovedFromWidget();
  RemovedFromWidget();
  for (ViewObserver& observer : observers_)
    observer.OnViewRemovedFromWidget(this);
}

// Bounds ----------------------------------------------------------------------

void View::SetBounds(int x, int y, int width, int height) {
  SetBoundsRect(gfx::Rect(x, y, width, height));
}

void View::SetBoundsRect(const gfx::Rect& bounds) {
  if (bounds == bounds_) {
    // Unchanged bounds still serve a pending layout; otherwise a child whose size stays the same
    // would remain flagged.
    if (needs_layout_)
      DeprecatedLayoutImmediately();
    return;
  }
  const gfx::Rect previous = bounds_;
  bounds_ = bounds;
  OnBoundsChanged(previous);
  for (ViewObserver& observer : observers_)
    observer.OnViewBoundsChanged(this);
  // A pure move needs no layout, since the children's bounds are relative to this view: going from
  // 0,0 10x10 to 5,0 10x10 only tells the hook and the observers, unless a layout was pending.
  if (needs_layout_ || previous.size() != bounds_.size())
    DeprecatedLayoutImmediately();
}

void View::SetSize(const gfx::Size& size) {
  SetBoundsRect(gfx::Rect(bounds_.origin(), size));
}

void View::SetPosition(const gfx::Point& position) {
  SetBoundsRect(gfx::Rect(position, bounds_.size()));
}

gfx::Rect View::GetLocalBounds() const {
  return gfx::Rect(bounds_.size());
}

gfx::Rect View::GetContentsBounds() const {
  gfx::Rect contents = GetLocalBounds();
  contents.Inset(GetInsets());
  return contents;
}

gfx::Insets View::GetInsets() const {
  return border_ ? border_->GetInsets() : gfx::Insets();
}

gfx::Rect View::GetBoundsInScreen() const {
  gfx::Point origin;
  ConvertPointToScreen(this, &origin);
  return gfx::Rect(origin, bounds_.size());
}

// static
void View::ConvertPointToScreen(const View* src, gfx::Point* point) {
  const View* root = src;
  // Adds the offset of each view up to and including the root. Without a widget the sum is the
  // result: point 1,2 in a parentless view at 10,20 becomes 11,22.
  for (const View* v = src; v; v = v->parent_) {
    point->Offset(v->x(), v->y());
    root = v;
  }
  if (const Widget* widget = root->GetWidget()) {
    const gfx::Rect window = widget->GetWindowBoundsInScreen();
    // The root view's own origin is 0,0 in the widget.
    point->Offset(window.x() - root->x(), window.y() - root->y());
  }
}

// static
void View::ConvertPointToTarget(const View* source, const View* target, gfx::Point* point) {
  // Only the distance between the two origins counts, so the window position cancels out within
  // one widget. With origins at 110,70 and 100,50 the point moves by 10,20.
  gfx::Point source_origin;
  ConvertPointToScreen(source, &source_origin);
  gfx::Point target_origin;
  ConvertPointToScreen(target, &target_origin);
  point->Offset(source_origin.x() - target_origin.x(), source_origin.y() - target_origin.y());
}

// Visibility ------------------------------------------------------------------

void View::SetVisible(bool visible) {
  if (visible_ == visible)
    return;
  const bool was_visible = visible_;
  visible_ = visible;
  if (parent_) {
    if (LayoutManager* manager = parent_->GetLayoutManager())
      manager->ViewVisibilitySet(parent_, this, was_visible, visible);
    parent_->ChildVisibilityChanged(this);
    parent_->InvalidateLayout();
  }
  PropagateVisibilityNotifications(this, visible);
}

// |start| stays the view whose flag changed all the way down, and descendants are told before
// their ancestors. Their own visible_ flags are not touched, and those already hidden are told as
// well.
void View::PropagateVisibilityNotifications(View* start, bool is_visible) {
  const Views children = children_;
  for (View* child : children)
    child->PropagateVisibilityNotifications(start, is_visible);
  VisibilityChanged(start, is_visible);
  for (ViewObserver& observer : observers_)
    observer.OnViewVisibilityChanged(this, start);
}

bool View::IsDrawn() const {
  for (const View* v = this; v; v = v->parent_) {
    if (!v->visible_)
      return false;
  }
  return true;
}

void View::SetEnabled(bool enabled) {
  enabled_ = enabled;
}

// Sizes -----------------------------------------------------------------------

gfx::Size View::GetPreferredSize() const {
  return GetPreferredSize(SizeBounds());
}

gfx::Size View::GetPreferredSize(const SizeBounds& available_size) const {
  if (preferred_size_)
    return *preferred_size_;
  return CalculatePreferredSize(available_size);
}

void View::SetPreferredSize(std::optional<gfx::Size> size) {
  if (preferred_size_ == size)
    return;
  preferred_size_ = size;
  PreferredSizeChanged();
}

gfx::Size View::CalculatePreferredSize(const SizeBounds& available_size) const {
  if (layout_manager_)
    return layout_manager_->GetPreferredSize(this, available_size);
  return gfx::Size();
}

gfx::Size View::GetMinimumSize() const {
  if (layout_manager_)
    return layout_manager_->GetMinimumSize(this);
  return GetPreferredSize();
}

int View::GetHeightForWidth(int width) const {
  // The layout manager answers even when a fixed preferred size is set. Without a manager the
  // width is ignored: a fixed 50x20 gives 20 for any width.
  if (layout_manager_)
    return layout_manager_->GetPreferredHeightForWidth(this, width);
  return GetPreferredSize().height();
}

void View::PreferredSizeChanged() {
  if (parent_)
    parent_->ChildPreferredSizeChanged(this);
  InvalidateLayout();
  for (ViewObserver& observer : observers_)
    observer.OnViewPreferredSizeChanged(this);
}

// Layout ----------------------------------------------------------------------

void View::SetLayoutManagerImpl(std::unique_ptr<LayoutManager> layout_manager) {
  // Destroys any earlier manager, so a pointer kept from a previous SetLayoutManager call dies
  // here. Installed runs once GetLayoutManager already returns the new one.
  layout_manager_ = std::move(layout_manager);
  if (layout_manager_)
    layout_manager_->Installed(this);
  InvalidateLayout();
}

void View::InvalidateLayout() {
  needs_layout_ = true;
  if (layout_manager_)
    layout_manager_->InvalidateLayout();
  if (parent_) {
    // Only the view without a parent asks the widget. View::GetWidget gives null there, so the
    // request goes out only if that view overrides it.
    parent_->InvalidateLayout();
  } else if (Widget* widget = GetWidget()) {
    widget->ScheduleLayout();
  }
}

void View::DeprecatedLayoutImmediately() {
  // Cleared before Layout runs, so that an invalidation made during the layout stays set for a
  // later pass.
  needs_layout_ = false;
  Layout();
}

void View::Layout() {
  if (layout_manager_)
    layout_manager_->Layout(this);
  // Children the manager did not resize may still need their own pass.
  const Views children = children_;
  for (View* child : children) {
    // Children that SetBoundsRect resized have already laid out and cleared their flag, so they
    // are not done twice. InvalidateLayout flags each ancestor, which lets a pass from the top
    // follow the flags down.
    if (child->parent_ == this && child->needs_layout_)
      child->DeprecatedLayoutImmediately();
  }
}

// Painting --------------------------------------------------------------------

void View::SetBackground(std::unique_ptr<Background> background) {
  background_ = std::move(background);
  SchedulePaint();
}

void View::SetBorder(std::unique_ptr<Border> border) {
  border_ = std::move(border);
  // The insets come from the border, so a new one can change the preferred size and the room for
  // children; a background takes no room.
  PreferredSizeChanged();
}

void View::Paint(gfx::Canvas* canvas) {
  if (!visible_ || bounds_.IsEmpty())
    return;
  // Save and Restore keep this view's origin and clip from reaching its siblings. The translation
  // comes first because the clip is in local coordinates. Offsets add up: a child at 5,5 in a view
  // at 10,20 draws from 15,25.
  canvas->Save();
  canvas->Translate(bounds_.origin().OffsetFromOrigin());
  canvas->ClipRect(GetLocalBounds());
  OnPaint(canvas);
  PaintChildren(canvas);
  canvas->Restore();
}

void View::OnPaint(gfx::Canvas* canvas) {
  OnPaintBackground(canvas);
  OnPaintBorder(canvas);
}

void View::OnPaintBackground(gfx::Canvas* canvas) {
  if (background_)
    background_->Paint(canvas, this);
}

void View::OnPaintBorder(gfx::Canvas* canvas) {
  if (border_)
    border_->Paint(*this, canvas);
}

void View::PaintChildren(gfx::Canvas* canvas) {
  for (View* child : GetChildrenInZOrder())
    child->Paint(canvas);
}

// Input and assistive technology ---------------------------------------------

void View::ShowContextMenu(const gfx::Point& point, ui::mojom::MenuSourceType source_type) {
  if (context_menu_controller_)
    context_menu_controller_->ShowContextMenuForView(this, point, source_type);
}

void View::SetTooltipText(const std::u16string& tooltip_text) {
  tooltip_text_ = tooltip_text;
}

std::u16string View::GetTooltipText(const gfx::Point& p) const {
  return tooltip_text_;
}

ViewAccessibility& View::GetViewAccessibility() {
  // Built on first use, so even a call through the const overload may create the object.
  if (!view_accessibility_)
    view_accessibility_ = std::make_unique<ViewAccessibility>(this);
  return *view_accessibility_;
}

const ViewAccessibility& View::GetViewAccessibility() const {
  return const_cast<View*>(this)->GetViewAccessibility();
}

bool View::IsMouseHovered() const {
  if (!GetWidget() || !IsDrawn())
    return false;
  const std::optional<gfx::Point> cursor = display::Screen::GetScreen()->GetCursorScreenPoint();
  return cursor && GetBoundsInScreen().Contains(*cursor);
}

void View::OnEvent(ui::Event* event) {
  if (ui::MouseEvent* mouse = event->AsMouseEvent()) {
    if (mouse->type() == ui::EventType::kMousePressed) {
      // Menus open on the press, as on Linux and macOS.
      if (mouse->IsOnlyRightMouseButton() && context_menu_controller_ && GetEnabled()) {
        gfx::Point point = mouse->location();
        ConvertPointToScreen(this, &point);
        // Marked as handled before the menu opens, since opening it may delete the view; nothing
        // after that call uses the view.
        event->SetHandled();
        ShowContextMenu(point, ui::mojom::MenuSourceType::kMouse);
        return;
      }
      if (OnMousePressed(*mouse))
        event->SetHandled();
    } else {
      OnMouseReleased(*mouse);
    }
    return;
  }
  if (ui::KeyEvent* key = event->AsKeyEvent()) {
    if (key->type() == ui::EventType::kKeyPressed && OnKeyPressed(*key))
      event->SetHandled();
  }
}

bool View::OnMousePressed(const ui::MouseEvent& event) {
  return false;
}

void View::OnMouseReleased(const ui::MouseEvent& event) {}

bool View::OnKeyPressed(const ui::KeyEvent& event) {
  return false;
}

bool View::HandleAccessibleAction(const ui::AXActionData& action_data) {
  switch (action_data.action) {
    case ax::mojom::Action::kDoDefault: {
      // The click is a press and a release sent through OnEvent, the path real mouse events take.
      // |root| sums the offsets below the topmost view: a 20x10 view at 30,40 in the root has its
      // centre at 10,5 and |root| at 40,45.
      const gfx::Point center = GetLocalBounds().CenterPoint();
      gfx::Point root = center;
      for (const View* v = this; v && v->parent_; v = v->parent_)
        root.Offset(v->x(), v->y());
      ui::MouseEvent press(ui::EventType::kMousePressed, center, root, ui::EF_LEFT_MOUSE_BUTTON,
                           ui::EF_LEFT_MOUSE_BUTTON);
      OnEvent(&press);
      ui::MouseEvent release(ui::EventType::kMouseReleased, center, root, ui::EF_LEFT_MOUSE_BUTTON,
                             ui::EF_LEFT_MOUSE_BUTTON);
      // The release may delete this view.
      OnEvent(&release);
      // True means that the click was sent, not that a handler wanted it.
      return true;
    }
    case ax::mojom::Action::kShowContextMenu: {
      if (!context_menu_controller_)
        return false;
      ShowContextMenu(GetBoundsInScreen().CenterPoint(), ui::mojom::MenuSourceType::kKeyboard);
      return true;
    }
    case ax::mojom::Action::kNone:
      break;
  }
  return false;
}

void View::AddObserver(ViewObserver* observer) {
  observers_.AddObserver(observer);
}

void View::RemoveObserver(ViewObserver* observer) {
  observers_.RemoveObserver(observer);
}

bool View::HasObserver(const ViewObserver* observer) const {
  return observers_.HasObserver(observer);
}

std::string_view View::GetClassName() const {
  // GetClassMetaData is virtual, so this names the most derived class that declares metadata; a
  // subclass without its own reports its base's name.
  return const_cast<View*>(this)->GetClassMetaData()->type_name();
}

BEGIN_METADATA_BASE(View)
END_METADATA

}  // namespace views
