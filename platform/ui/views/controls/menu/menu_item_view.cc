/*
 * Draws a menu row and turns a left click on it into its activation closure. The press arms the
 * row, and only a left release inside the bounds runs the closure; any release disarms it. The row
 * holds no reference to a model: its type, title, check state and closure are given at
 * construction.
 */
#include "ui/views/controls/menu/menu_item_view.h"

#include <algorithm>

#include "ui/base/metadata/metadata_impl_macros.h"
#include "ui/events/event.h"
#include "ui/gfx/canvas.h"
#include "ui/views/accessibility/view_accessibility.h"
#include "ui/views/controls/label_text.h"

namespace views {
namespace {

// A tick of small squares, heavier on its long stroke, inside |box|.
void PaintCheckMark(gfx::Canvas* canvas, const gfx::Rect& box, SkColor color) {
  const int x = box.x();
  const int y = box.y();
  // The short stroke steps down from (x, y + 6) to (x + 4, y + 10); the long one climbs from (x +
  // 6, y + 8) to (x + 14, y), ending at the right edge of a 16-wide box.
  for (int i = 0; i < 3; ++i)
    canvas->FillRect(gfx::Rect(x + i * 2, y + 6 + i * 2, 2, 2), color);
  for (int i = 0; i < 5; ++i)
    canvas->FillRect(gfx::Rect(x + 6 + i * 2, y + 8 - i * 2, 2, 2), color);
}

// A small triangle pointing right, centred on |center_y|.
void PaintSubmenuArrow(gfx::Canvas* canvas, int x, int center_y, SkColor color) {
  for (int i = 0; i < 4; ++i) {
    // The columns are 8, 6, 4 and 2 high, so the triangle narrows to the right.
    const int half = 4 - i;
    canvas->FillRect(gfx::Rect(x + i, center_y - half, 1, half * 2), color);
  }
}

}  // namespace

MenuItemView::MenuItemView(Type type,
                           int command,
                           const std::u16string& title,
                           bool checked,
                           base::RepeatingClosure on_activated)
    : type_(type),
      command_(command),
      title_(title),
      checked_(checked),
      on_activated_(std::move(on_activated)) {
  GetViewAccessibility().SetName(title_);
}

MenuItemView::~MenuItemView() = default;

bool MenuItemView::OnMousePressed(const ui::MouseEvent& event) {
  pressed_ = type_ != Type::kSeparator && GetEnabled() && event.IsLeftMouseButton();
  return pressed_;
}

void MenuItemView::OnMouseReleased(const ui::MouseEvent& event) {
  if (!pressed_)
    return;
  // Disarmed before the closure runs, because the row may be gone once it returns.
  pressed_ = false;
  if (!event.IsLeftMouseButton() || !GetLocalBounds().Contains(event.location()) ||
      !on_activated_) {
    return;
  }
  // A copy: choosing an item closes the menu, which deletes this row.
  base::RepeatingClosure activate = on_activated_;
  activate.Run();
}

gfx::Size MenuItemView::CalculatePreferredSize(const SizeBounds& available_size) const {
  if (type_ == Type::kSeparator)
    return gfx::Size(kMinimumWidth, kSeparatorHeight);
  const gfx::Size text = GetLabelTextSize(title_, gfx::Insets());
  // Text 100 wide gives 28 + 100 + 28 = 156, which is raised to 160; text 120 wide gives 176.
  return gfx::Size(std::max(kMinimumWidth, kLabelStart + text.width() + kLabelEndPadding),
                   kItemHeight);
}

void MenuItemView::OnPaint(gfx::Canvas* canvas) {
  View::OnPaint(canvas);
  if (type_ == Type::kSeparator) {
    // In a row 9 high, 9 / 2 = 4 leaves four pixels above the line and four below.
    canvas->FillRect(gfx::Rect(0, height() / 2, width(), 1), kSeparatorColor);
    return;
  }
  const SkColor color = GetEnabled() ? kTextColor : kDisabledTextColor;
  if (checked_)
    PaintCheckMark(canvas, gfx::Rect(8, (height() - 16) / 2, 16, 16), color);
  DrawLabelText(
      canvas, title_, color,
      gfx::Rect(kLabelStart, 0, std::max(0, width() - kLabelStart - kLabelEndPadding), height()),
      gfx::ALIGN_LEFT);
  if (type_ == Type::kSubMenu)
    PaintSubmenuArrow(canvas, width() - 16, height() / 2, color);
}

BEGIN_METADATA(MenuItemView)
END_METADATA

}  // namespace views
