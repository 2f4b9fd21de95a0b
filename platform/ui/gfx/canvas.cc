/*
 * Paints shapes, images and text with cairo straight into the pixel memory of a Skia bitmap. The
 * constructor allocates the bitmap, wraps it in a cairo surface and scales the context, so callers
 * draw in device-independent units. The drawing methods share that one context, so a transform or
 * clip lasts until the matching Restore. Measuring text needs no canvas: it uses a process-wide
 * one-pixel context, made on first use and freed at exit.
 */
#include "ui/gfx/canvas.h"

#include <cairo.h>
#include <dlfcn.h>
#include <stdlib.h>

#include <cmath>

#include "base/check.h"
#include "base/strings/utf_string_conversions.h"
#include "ui/gfx/image/image_skia.h"

namespace gfx {
namespace {

constexpr char kFontFamily[] = "sans-serif";

void EnsureFontCleanupRegistered();

void SelectFont(cairo_t* cr, int font_size) {
  EnsureFontCleanupRegistered();
  cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, font_size);
}

cairo_t* g_measuring_context = nullptr;

// Text pulls in cairo's and fontconfig's process-wide caches; free them at
// exit so that leak checkers see a clean process.
void ReleaseFontCachesAtExit() {
  // The order matters: cairo's static data may only be reset once no cairo object is left, and
  // fontconfig goes last because cairo's cached fonts use it.
  if (g_measuring_context) {
    cairo_destroy(g_measuring_context);
    g_measuring_context = nullptr;
  }
  cairo_debug_reset_static_data();
  // fontconfig comes with cairo; call it only if it is loaded.
  using FcFiniFunction = void (*)();
  if (auto fc_fini = reinterpret_cast<FcFiniFunction>(dlsym(RTLD_DEFAULT, "FcFini")))
    fc_fini();
}

void EnsureFontCleanupRegistered() {
  // The initializer of a local static runs once, so the exit handler is registered a single time
  // however often text is used.
  static const bool registered = [] {
    atexit(&ReleaseFontCachesAtExit);
    return true;
  }();
  (void)registered;
}

// A scratch context for measuring text without a canvas.
cairo_t* MeasuringContext() {
  EnsureFontCleanupRegistered();
  if (!g_measuring_context) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    g_measuring_context = cairo_create(surface);
    // The context holds its own reference to the surface, so destroying the context later frees
    // both.
    cairo_surface_destroy(surface);
  }
  return g_measuring_context;
}

}  // namespace

Canvas::Canvas(const Size& size, float image_scale, bool is_opaque)
    : image_scale_(image_scale > 0 ? image_scale : 1.0f) {
  // Rounds up so that a partly covered pixel still exists: 5 units at scale 1.5 need 7.5, so 8
  // pixels. An empty size still gets one pixel.
  const int width = std::max(1, static_cast<int>(std::ceil(size.width() * image_scale_)));
  const int height = std::max(1, static_cast<int>(std::ceil(size.height() * image_scale_)));
  CHECK(bitmap_.tryAllocN32Pixels(width, height)) << "canvas too large";
  if (is_opaque)
    bitmap_.eraseColor(SK_ColorBLACK);
  // The surface borrows the bitmap's pixels, so |bitmap_| must not be reallocated while the
  // surface exists.
  surface_ = cairo_image_surface_create_for_data(
      static_cast<unsigned char*>(bitmap_.getPixels()), CAIRO_FORMAT_ARGB32, width, height,
      static_cast<int>(bitmap_.rowBytes()));
  cr_ = cairo_create(surface_);
  cairo_scale(cr_, image_scale_, image_scale_);
}

Canvas::~Canvas() {
  // Runs before the members are destroyed, so cairo lets go of the pixels before the bitmap frees
  // them.
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::Save() {
  cairo_save(cr_);
}

void Canvas::Restore() {
  // Needs a matching Save; an unmatched restore puts the context into an error state that stops
  // further drawing.
  cairo_restore(cr_);
}

void Canvas::Translate(const Vector2d& offset) {
  cairo_translate(cr_, offset.x(), offset.y());
}

void Canvas::ClipRect(const Rect& rect) {
  cairo_rectangle(cr_, rect.x(), rect.y(), rect.width(), rect.height());
  // Intersects with the current clip, so the area can only shrink until a Restore.
  cairo_clip(cr_);
}

void Canvas::SetSourceColor(SkColor color) {
  cairo_set_source_rgba(cr_, SkColorGetR(color) / 255.0, SkColorGetG(color) / 255.0,
                        SkColorGetB(color) / 255.0, SkColorGetA(color) / 255.0);
}

void Canvas::DrawColor(SkColor color) {
  SetSourceColor(color);
  cairo_paint(cr_);
}

void Canvas::FillRect(const Rect& rect, SkColor color) {
  SetSourceColor(color);
  cairo_rectangle(cr_, rect.x(), rect.y(), rect.width(), rect.height());
  cairo_fill(cr_);
}

void Canvas::FillRoundRect(const Rect& rect, float radius, SkColor color) {
  // Keeps opposite corners from overlapping: a 40 by 10 rect with radius 8 gets radius 5.
  const double r = std::min<double>(radius, std::min(rect.width(), rect.height()) / 2.0);
  if (r <= 0) {
    FillRect(rect, color);
    return;
  }
  const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
  SetSourceColor(color);
  cairo_new_sub_path(cr_);
  // With y pointing down, growing angles run clockwise. cairo joins each arc to the previous one
  // with a straight line, which draws the sides.
  cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr_);
  cairo_fill(cr_);
}

void Canvas::FillCircle(float center_x, float center_y, float radius, SkColor color) {
  SetSourceColor(color);
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, center_x, center_y, radius, 0, 2 * M_PI);
  cairo_fill(cr_);
}

void Canvas::StrokeCircle(float center_x,
                          float center_y,
                          float radius,
                          float thickness,
                          SkColor color) {
  SetSourceColor(color);
  // The line straddles the radius: thickness 2 on radius 10 covers 9 to 11.
  cairo_set_line_width(cr_, thickness);
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, center_x, center_y, radius, 0, 2 * M_PI);
  cairo_stroke(cr_);
}

void Canvas::DrawImageInt(const ImageSkia& image, int x, int y) {
  if (image.IsEmpty())
    return;
  const ImageSkiaRep& rep = image.GetRepresentation(image_scale_);
  if (rep.is_null())
    return;
  const SkBitmap& bitmap = rep.GetBitmap();
  // Wraps the image's pixels without copying them, so this surface must be gone before they are.
  cairo_surface_t* source = cairo_image_surface_create_for_data(
      static_cast<unsigned char*>(bitmap.getPixels()), CAIRO_FORMAT_ARGB32, bitmap.width(),
      bitmap.height(), static_cast<int>(bitmap.rowBytes()));
  cairo_save(cr_);
  // Translating before scaling keeps |x| and |y| in canvas units. A 32-pixel representation at
  // scale 2 then covers 16 units.
  cairo_translate(cr_, x, y);
  // Draw the representation at its own scale.
  cairo_scale(cr_, 1.0 / rep.scale(), 1.0 / rep.scale());
  cairo_set_source_surface(cr_, source, 0, 0);
  // The filter belongs to the pattern that the previous call created, so it has to be set after
  // it.
  cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
  cairo_paint(cr_);
  cairo_restore(cr_);
  cairo_surface_destroy(source);
}

void Canvas::DrawStringRectWithFlags(const std::u16string& text,
                                     int font_size,
                                     SkColor color,
                                     const Rect& display_rect,
                                     int flags) {
  if (text.empty())
    return;
  const std::string utf8 = base::UTF16ToUTF8(text);
  cairo_save(cr_);
  cairo_rectangle(cr_, display_rect.x(), display_rect.y(), display_rect.width(),
                  display_rect.height());
  cairo_clip(cr_);
  SelectFont(cr_, font_size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr_, utf8.c_str(), &extents);
  cairo_font_extents_t font_extents;
  cairo_font_extents(cr_, &font_extents);
  double x = display_rect.x();
  // Text with an advance of 60 in a width of 100 starts 20 in. Text wider than the rect gets a
  // negative offset and is cut on both sides.
  if (flags & TEXT_ALIGN_CENTER)
    x += (display_rect.width() - extents.x_advance) / 2.0;
  else if (flags & TEXT_ALIGN_RIGHT)
    x += display_rect.width() - extents.x_advance;
  // Font metrics, not the string's own extents, keep the baseline equal for all strings. Height 30
  // with ascent 12 and descent 4 puts it at 7 + 12 = 19 below the top.
  const double baseline = display_rect.y() +
                          (display_rect.height() - (font_extents.ascent + font_extents.descent)) /
                              2.0 +
                          font_extents.ascent;
  SetSourceColor(color);
  cairo_move_to(cr_, x, baseline);
  cairo_show_text(cr_, utf8.c_str());
  cairo_restore(cr_);
}

// static
int Canvas::GetStringWidth(const std::u16string& text, int font_size) {
  if (text.empty())
    return 0;
  cairo_t* cr = MeasuringContext();
  // The shared context keeps the font of the last measurement, so the size must be set again
  // before measuring.
  SelectFont(cr, font_size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, base::UTF16ToUTF8(text).c_str(), &extents);
  return static_cast<int>(std::ceil(extents.x_advance));
}

// static
int Canvas::GetFontHeight(int font_size) {
  cairo_t* cr = MeasuringContext();
  SelectFont(cr, font_size);
  cairo_font_extents_t extents;
  cairo_font_extents(cr, &extents);
  return static_cast<int>(std::ceil(extents.ascent + extents.descent));
}

const SkBitmap& Canvas::GetBitmap() {
  // Makes cairo finish pending drawing before the pixels are read directly. The reference is to
  // the live bitmap, so later drawing changes it.
  cairo_surface_flush(surface_);
  return bitmap_;
}

}  // namespace gfx
