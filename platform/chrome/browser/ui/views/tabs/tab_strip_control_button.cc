/*
 * Measures and paints a button made of an icon and optional text. The empty border set in the
 * constructor supplies the padding that both the preferred size and the painted contents area rely
 * on. Painting goes from back to front: hover shape, icon, text, then ink drop.
 */
#include "chrome/browser/ui/views/tabs/tab_strip_control_button.h"

#include "chrome/browser/ui/color/chrome_color_id.h"
#include "ui/base/metadata/metadata_impl_macros.h"
#include "ui/color/color_variant.h"
#include "ui/gfx/canvas.h"
#include "ui/gfx/geometry/vector2d.h"
#include "ui/gfx/paint_vector_icon.h"
#include "ui/gfx/vector_icon_types.h"
#include "ui/views/animation/ink_drop.h"
#include "ui/views/animation/ink_drop_host.h"
#include "ui/views/border.h"

namespace {

// (28 - 16) / 2 = 6 on each side, so an icon without text measures exactly kButtonSize square.
constexpr int kPadding =
    (TabStripControlButton::kButtonSize - TabStripControlButton::kIconSize) / 2;
constexpr int kIconTextSpacing = 6;
constexpr float kCornerRadius = 8;

}  // namespace

TabStripControlButton::TabStripControlButton(BrowserWindowInterface* browser,
                                             PressedCallback callback,
                                             const gfx::VectorIcon& icon,
                                             const std::u16string& text,
                                             Edge fixed_flat_edge,
                                             Edge animated_flat_edge)
    : views::LabelButton(std::move(callback), text),
      browser_(browser),
      icon_(icon),
      fixed_flat_edge_(fixed_flat_edge),
      animated_flat_edge_(animated_flat_edge) {
  SetBorder(views::CreateEmptyBorder(kPadding));
  views::InkDrop::Get(this)->SetMode(views::InkDropHost::InkDropMode::ON);
}

TabStripControlButton::~TabStripControlButton() = default;

gfx::Size TabStripControlButton::CalculatePreferredSize(
    const views::SizeBounds& available_size) const {
  int width = kIconSize;
  // Text adds its own width and the 6-pixel gap. Without text the gap is left out too, which keeps
  // the button square.
  if (!GetText().empty()) {
    width +=
        kIconTextSpacing + gfx::Canvas::GetStringWidth(GetText(), gfx::Canvas::kDefaultFontSize);
  }
  return gfx::Size(width + GetInsets().width(), kIconSize + GetInsets().height());
}

void TabStripControlButton::OnPaint(gfx::Canvas* canvas) {
  View::OnPaint(canvas);
  const ui::ColorProvider* colors = GetColorProvider();
  // A disabled button gets no shape, even with the pointer over it.
  if (GetEnabled() &&
      (GetState() == STATE_HOVERED || GetState() == STATE_PRESSED || IsMouseHovered())) {
    const SkColor shape = ui::ColorVariant(kColorToolbarInkDropHover).ResolveToSkColor(colors);
    const gfx::Rect bounds = GetLocalBounds();
    // The rounded shape goes first and a plain rectangle in the same colour then covers the
    // corners of the flat side. For an odd width such as 29, the left half is 14 and the right
    // half 15, leaving no gap.
    canvas->FillRoundRect(bounds, kCornerRadius, shape);
    // A flat edge squares the corners of its half.
    const int half = bounds.width() / 2;
    if (fixed_flat_edge_ == Edge::kLeft)
      canvas->FillRect(gfx::Rect(0, 0, half, bounds.height()), shape);
    else if (fixed_flat_edge_ == Edge::kRight)
      canvas->FillRect(gfx::Rect(half, 0, bounds.width() - half, bounds.height()), shape);
  }
  const gfx::Rect contents = GetContentsBounds();
  const SkColor foreground =
      GetEnabled() ? ui::ColorVariant(kColorToolbarButtonIcon).ResolveToSkColor(colors)
                   : GetCurrentTextColor();
  // The icon is drawn at the canvas origin, so the origin moves to the icon's place, centred
  // vertically. Restoring it matters because the text below is positioned in the view's own
  // coordinates.
  canvas->Save();
  canvas->Translate(
      gfx::Vector2d(contents.x(), contents.y() + (contents.height() - kIconSize) / 2));
  gfx::PaintVectorIcon(canvas, *icon_, kIconSize, foreground);
  canvas->Restore();
  if (!GetText().empty()) {
    // Text starts 22 pixels into the contents area, past the icon and the gap, matching the width
    // reserved in CalculatePreferredSize().
    gfx::Rect text_bounds = contents;
    text_bounds.Inset(gfx::Insets::TLBR(0, kIconSize + kIconTextSpacing, 0, 0));
    canvas->DrawStringRectWithFlags(GetText(), gfx::Canvas::kDefaultFontSize, foreground,
                                    text_bounds, gfx::Canvas::TEXT_ALIGN_LEFT);
  }
  if (const views::InkDropHost* ink_drop = views::InkDrop::Get(this))
    ink_drop->Paint(canvas);
}

BEGIN_METADATA(TabStripControlButton)
END_METADATA
