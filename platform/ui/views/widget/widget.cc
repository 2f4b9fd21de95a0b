/*
 * Runs a widget's life from Init to deletion without a window system: the native view is a small
 * handle that points back to its widget, and parent links are resolved through it. Init comes
 * before SetContentsView, because it builds the root view that holds the contents. Every widget
 * registers in one shared list, which activation walks to keep a single active widget. Posted and
 * immediate layout both end in LayoutRootViewIfNecessary. Closing is final: a closed widget can be
 * neither shown nor activated again.
 */
#include "ui/views/widget/widget.h"

#include <algorithm>

#include "base/functional/bind.h"
#include "base/location.h"
#include "base/no_destructor.h"
#include "base/task/sequenced_task_runner.h"
#include "base/task/single_thread_task_runner.h"
#include "ui/color/color_provider.h"
#include "ui/events/event.h"
#include "ui/native_theme/native_theme.h"
#include "ui/views/widget/root_view.h"

namespace gfx {
struct NativeViewHandle {
  views::Widget* widget;
};
}  // namespace gfx

namespace views {
namespace {

std::vector<Widget*>& AllWidgets() {
  // Never destroyed, so a widget torn down during process exit can still unregister.
  static base::NoDestructor<std::vector<Widget*>> widgets;
  return *widgets;
}

}  // namespace

Widget::InitParams::InitParams(Ownership ownership, Type type) : type(type), ownership(ownership) {}
Widget::InitParams::InitParams(const InitParams&) = default;
Widget::InitParams::InitParams(InitParams&&) = default;
Widget::InitParams& Widget::InitParams::operator=(const InitParams&) = default;
Widget::InitParams& Widget::InitParams::operator=(InitParams&&) = default;
Widget::InitParams::~InitParams() = default;

Widget::Widget() {
  AllWidgets().push_back(this);
}

Widget::Widget(InitParams params) : Widget() {
  Init(std::move(params));
}

Widget::~Widget() {
  auto& all = AllWidgets();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  // Popups of this window lose their native parent with it.
  const std::vector<Widget*> children = child_widgets_;
  // Each child drops its parent pointer here; otherwise its own destructor would later reach into
  // this widget's freed child list.
  for (Widget* child : children)
    child->OnParentDestroyed();
  if (parent_) {
    auto& siblings = parent_->child_widgets_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  // The views go while the widget is still whole.
  root_view_.reset();
}

// static
Widget* Widget::GetWidgetForNativeView(gfx::NativeView native_view) {
  return native_view ? native_view->widget : nullptr;
}

void Widget::Init(InitParams params) {
  CHECK(!root_view_) << "a widget is initialised once";
  params_ = std::move(params);
  native_view_ = std::make_unique<gfx::NativeViewHandle>(gfx::NativeViewHandle{this});
  // A null parent handle yields a null widget, so a top-level widget skips the linking.
  if (Widget* parent = GetWidgetForNativeView(params_.parent)) {
    parent_ = parent;
    parent->child_widgets_.push_back(this);
  }
  root_view_ = std::make_unique<internal::RootView>(this);
  bounds_ = params_.bounds;
  // The root uses the widget's own coordinates: bounds of (10, 10, 120, 80) give it (0, 0, 120,
  // 80).
  root_view_->SetBoundsRect(gfx::Rect(bounds_.size()));
}

void Widget::SetContentsViewImpl(std::unique_ptr<View> view) {
  CHECK(root_view_) << "Init the widget first";
  root_view_->RemoveAllChildViews();
  contents_view_ = root_view_->AddChildView(std::move(view));
  // Laying out now gives the new contents their bounds before the call returns, even if the widget
  // is not shown yet.
  LayoutRootViewIfNecessary();
}

View* Widget::GetRootView() {
  return root_view_.get();
}

const View* Widget::GetRootView() const {
  return root_view_.get();
}

void Widget::Show() {
  if (closed_)
    return;
  visible_ = true;
  LayoutRootViewIfNecessary();
  if (CanActivate())
    Activate();
}

void Widget::Hide() {
  visible_ = false;
  if (active_)
    Deactivate();
}

void Widget::Close() {
  if (closed_)
    return;
  Hide();
  closed_ = true;
  if (params_.ownership == InitParams::NATIVE_WIDGET_OWNS_WIDGET &&
      base::SequencedTaskRunner::HasCurrentDefault()) {
    // Deletion is posted, not immediate, so code still on the stack can use the widget until the
    // task runs.
    base::SequencedTaskRunner::GetCurrentDefault()->DeleteSoon(FROM_HERE, this);
  }
}

void Widget::Activate() {
  if (closed_ || !CanActivate() || active_)
    return;
  for (Widget* other : AllWidgets()) {
    if (other != this)
      other->active_ = false;
  }
  active_ = true;
}

void Widget::Deactivate() {
  active_ = false;
}

bool Widget::CanActivate() const {
  switch (params_.activatable) {
    case InitParams::Activatable::kYes:
      return true;
    case InitParams::Activatable::kNo:
      return false;
    case InitParams::Activatable::kDefault:
      break;
  }
  // By default only windows, frameless windows and bubbles take activation; a popup or menu needs
  // kYes.
  return params_.type == InitParams::TYPE_WINDOW ||
         params_.type == InitParams::TYPE_WINDOW_FRAMELESS ||
         params_.type == InitParams::TYPE_BUBBLE;
}

void Widget::SetBounds(const gfx::Rect& bounds) {
  bounds_ = bounds;
  if (root_view_)
    root_view_->SetBoundsRect(gfx::Rect(bounds_.size()));
}

void Widget::SetSize(const gfx::Size& size) {
  SetBounds(gfx::Rect(bounds_.origin(), size));
}

void Widget::SetFullscreen(bool fullscreen) {
  fullscreen_ = fullscreen;
}

gfx::NativeView Widget::GetNativeView() const {
  return native_view_.get();
}

const ui::ColorProvider* Widget::GetColorProvider() const {
  return ui::ColorProviderManager::Get().GetColorProviderFor(
      ui::NativeTheme::GetInstanceForNativeUi()->ShouldUseDarkColors()
          ? ui::ColorProviderManager::ColorMode::kDark
          : ui::ColorProviderManager::ColorMode::kLight);
}

void Widget::OnKeyEvent(ui::KeyEvent* event) {
  if (contents_view_ && visible_)
    contents_view_->OnEvent(event);
}

void Widget::ScheduleLayout() {
  // One pending task serves any number of invalidations. Without a task runner the layout waits
  // for a direct call.
  if (layout_pending_ || !base::SingleThreadTaskRunner::HasCurrentDefault())
    return;
  layout_pending_ = true;
  // The weak pointer turns the task into a no-op if the widget is destroyed first.
  base::SingleThreadTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(&Widget::LayoutRootViewIfNecessary, weak_factory_.GetWeakPtr()));
}

void Widget::LayoutRootViewIfNecessary() {
  // Cleared before the layout runs, so a ScheduleLayout call made during it can post another pass.
  layout_pending_ = false;
  if (root_view_ && root_view_->needs_layout())
    root_view_->DeprecatedLayoutImmediately();
}

void Widget::OnParentDestroyed() {
  parent_ = nullptr;
  Hide();
  closed_ = true;
}

}  // namespace views
