#ifndef UI_GFX_CANVAS_H_
#define UI_GFX_CANVAS_H_

#include <string>

#include "third_party/skia/include/core/SkBitmap.h"
#include "third_party/skia/include/core/SkColor.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/gfx/geometry/size.h"
#include "ui/gfx/geometry/vector2d.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace gfx {

class ImageSkia;

// A drawing surface over a 32-bit bitmap, painted with cairo. Coordinates are
// device-independent pixels; the bitmap holds |image_scale| pixels per unit.
class Canvas {
 public:
  // The UI text size used by labels and buttons, in pixels.
  static constexpr int kDefaultFontSize = 13;

  enum {
    TEXT_ALIGN_LEFT = 1 << 0,
    TEXT_ALIGN_CENTER = 1 << 1,
    TEXT_ALIGN_RIGHT = 1 << 2,
  };

  Canvas(const Size& size, float image_scale, bool is_opaque);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas();

  float image_scale() const { return image_scale_; }

  void Save();
  void Restore();
  void Translate(const Vector2d& offset);
  void ClipRect(const Rect& rect);

  // Fills the whole clip with |color| (blended over what is there).
  void DrawColor(SkColor color);
  void FillRect(const Rect& rect, SkColor color);
  void FillRoundRect(const Rect& rect, float radius, SkColor color);
  void FillCircle(float center_x, float center_y, float radius, SkColor color);
  void StrokeCircle(float center_x, float center_y, float radius, float thickness, SkColor color);
  void DrawImageInt(const ImageSkia& image, int x, int y);
  // Draws one line of text vertically centred in |display_rect|, aligned by
  // |flags| (left when none is given).
  void DrawStringRectWithFlags(const std::u16string& text,
                               int font_size,
                               SkColor color,
                               const Rect& display_rect,
                               int flags);

  static int GetStringWidth(const std::u16string& text, int font_size);
  static int GetFontHeight(int font_size);

  // The pixels painted so far.
  const SkBitmap& GetBitmap();

 private:
  void SetSourceColor(SkColor color);

  float image_scale_;
  SkBitmap bitmap_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

}  // namespace gfx

#endif  // UI_GFX_CANVAS_H_
