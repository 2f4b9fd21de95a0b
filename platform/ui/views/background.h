#ifndef UI_VIEWS_BACKGROUND_H_
#define UI_VIEWS_BACKGROUND_H_

#include <memory>

#include "ui/color/color_variant.h"

namespace gfx {
class Canvas;
}

namespace views {

class View;

// Paints behind a view's contents. The view owns it.
class Background {
 public:
  explicit Background(ui::ColorVariant color);
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;
  virtual ~Background();

  virtual void Paint(gfx::Canvas* canvas, View* view) const = 0;
  // The corner radius of a rounded background, 0 for a plain one.
  virtual float GetCornerRadius() const;

  const ui::ColorVariant& color() const { return color_; }
  void SetColor(ui::ColorVariant color) { color_ = color; }

 protected:
  SkColor ResolveColor(const View* view) const;

 private:
  ui::ColorVariant color_;
};

// Fills the view with a fixed colour or a colour id.
std::unique_ptr<Background> CreateSolidBackground(ui::ColorVariant color);
// Fills a rounded rectangle of the view's bounds (inset by half of
// |for_border_thickness|).
std::unique_ptr<Background> CreateRoundedRectBackground(ui::ColorVariant color,
                                                        float radius,
                                                        int for_border_thickness = 0);

}  // namespace views

#endif  // UI_VIEWS_BACKGROUND_H_
