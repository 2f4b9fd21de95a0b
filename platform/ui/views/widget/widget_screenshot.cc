/*
 * Renders a widget and its visible popups off screen, and can save the result as a PNG. Painting
 * recurses through child widgets in the order they were attached, so later ones cover earlier
 * ones. Screen positions are taken relative to the captured widget's origin, which puts its top
 * left corner at (0, 0).
 */
#include "ui/views/widget/widget_screenshot.h"

#include <string_view>

#include "base/files/file_path.h"
#include "base/files/important_file_writer.h"
#include "ui/gfx/canvas.h"
#include "ui/gfx/codec/png_codec.h"
#include "ui/views/widget/widget.h"

namespace views {
namespace {

void PaintWidgetTree(Widget* widget, gfx::Canvas* canvas, const gfx::Point& origin) {
  widget->LayoutRootViewIfNecessary();
  const gfx::Rect bounds = widget->GetWindowBoundsInScreen();
  canvas->Save();
  canvas->Translate(gfx::Vector2d(bounds.x() - origin.x(), bounds.y() - origin.y()));
  widget->GetRootView()->Paint(canvas);
  canvas->Restore();
  // The canvas is restored first because each child translates from the same capture origin, not
  // from its parent's offset.
  for (Widget* child : widget->child_widgets()) {
    if (child->IsVisible())
      PaintWidgetTree(child, canvas, origin);
  }
}

}  // namespace

SkBitmap PaintWidgetToBitmap(Widget* widget) {
  if (!widget || !widget->is_initialized())
    return SkBitmap();
  const gfx::Rect bounds = widget->GetWindowBoundsInScreen();
  if (bounds.IsEmpty())
    return SkBitmap();
  gfx::Canvas canvas(bounds.size(), 1.0f, /*is_opaque=*/false);
  PaintWidgetTree(widget, &canvas, bounds.origin());
  return canvas.GetBitmap().DeepCopy();
}

bool WriteWidgetScreenshot(Widget* widget, const base::FilePath& path) {
  const SkBitmap bitmap = PaintWidgetToBitmap(widget);
  // Also catches a null, uninitialised or zero-sized widget, for which the bitmap comes back
  // empty.
  if (bitmap.drawsNothing())
    return false;
  const auto png = gfx::PNGCodec::EncodeBGRASkBitmap(bitmap, /*discard_transparency=*/false);
  if (!png)
    return false;
  // Written beside the file and renamed over it: a link or a FIFO that
  // stands at |path| is replaced, never written through or waited on.
  return base::ImportantFileWriter::WriteFileAtomically(
      path, std::string_view(reinterpret_cast<const char*>(png->data()), png->size()));
}

}  // namespace views
