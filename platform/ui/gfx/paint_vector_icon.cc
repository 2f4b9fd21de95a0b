/*
 * Draws a simple glyph picked by searching the icon's name for a word, with its proportions taken
 * from the side length. CreateVectorIcon runs the same painter on a transparent canvas of its own
 * and returns the pixels as an image.
 */
#include "ui/gfx/paint_vector_icon.h"

#include <algorithm>
#include <string_view>

#include "ui/gfx/canvas.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/gfx/vector_icon_types.h"

namespace gfx {
namespace {

// The empty check comes first because building a string_view from a null name is undefined.
bool NameHas(const VectorIcon& icon, std::string_view word) {
  return !icon.is_empty() && std::string_view(icon.name).find(word) != std::string_view::npos;
}

}  // namespace

void PaintVectorIcon(Canvas* canvas, const VectorIcon& icon, int dip_size, SkColor color) {
  if (dip_size <= 0)
    return;
  const float s = static_cast<float>(dip_size);
  const float c = s / 2;
  // Never below 1, so that lines survive at small sizes: 24 gives 2, while 8 would give 0.
  const int stroke = std::max(1, dip_size / 10);
  // The first match wins, so a name holding both "add" and "account" gets the plus.
  if (NameHas(icon, "add")) {
    // A plus sign.
    const int arm = dip_size * 7 / 10;
    // For size 24 the arm is 16, start is 4 and bar is 11.
    const int start = (dip_size - arm) / 2;
    const int bar = (dip_size - stroke) / 2;
    canvas->FillRect(Rect(start, bar, arm, stroke), color);
    canvas->FillRect(Rect(bar, start, stroke, arm), color);
  } else if (NameHas(icon, "account")) {
    // A ring with a head and shoulders.
    canvas->StrokeCircle(c, c, s * 0.42f, static_cast<float>(stroke), color);
    canvas->FillCircle(c, s * 0.38f, s * 0.16f, color);
    canvas->FillRoundRect(Rect(dip_size * 3 / 10, dip_size * 6 / 10, dip_size * 4 / 10,
                               dip_size * 2 / 10),
                          s * 0.1f, color);
  } else if (NameHas(icon, "grid")) {
    // Four squares.
    const int cell = dip_size * 3 / 10;
    const int gap = dip_size / 10;
    // For size 24: cells of 7, a gap of 2 and a start of 4.
    const int start = (dip_size - 2 * cell - gap) / 2;
    for (int row = 0; row < 2; ++row) {
      for (int col = 0; col < 2; ++col) {
        canvas->FillRect(Rect(start + col * (cell + gap), start + row * (cell + gap), cell, cell),
                         color);
      }
    }
  } else {
    // Unknown icons show as a filled dot so that they are visible.
    canvas->FillCircle(c, c, s * 0.3f, color);
  }
}

ImageSkia CreateVectorIcon(const VectorIcon& icon, int dip_size, SkColor color) {
  if (dip_size <= 0)
    return ImageSkia();
  Canvas canvas(Size(dip_size, dip_size), 1.0f, /*is_opaque=*/false);
  PaintVectorIcon(&canvas, icon, dip_size, color);
  // The deep copy gives the image pixels of its own, apart from the local canvas.
  return ImageSkia::CreateFrom1xBitmap(canvas.GetBitmap().DeepCopy());
}

}  // namespace gfx
