/*
 * Paints the area behind a view, as a full rectangle or as an inset one with rounded corners. The
 * factory functions return the concrete painters as Background pointers. The colour is resolved
 * during painting from the view's colour provider, so it follows the provider in use at that
 * moment.
 */
#include "ui/views/background.h"

#include "ui/gfx/canvas.h"
#include "ui/views/view.h"

namespace views {
namespace {

class SolidBackground : public Background {
 public:
  using Background::Background;

  void Paint(gfx::Canvas* canvas, View* view) const override {
    canvas->FillRect(view->GetLocalBounds(), ResolveColor(view));
  }
};

class RoundedRectBackground : public Background {
 public:
  // The fill is inset on each side by half the border's thickness, so its edge lies beneath the
  // border. Integer division makes 3 into 1 and 1 into 0.
  RoundedRectBackground(ui::ColorVariant color, float radius, int for_border_thickness)
      : Background(color), radius_(radius), half_thickness_(for_border_thickness / 2) {}

  void Paint(gfx::Canvas* canvas, View* view) const override {
    gfx::Rect rect = view->GetLocalBounds();
    rect.Inset(gfx::Insets(half_thickness_));
    canvas->FillRoundRect(rect, radius_, ResolveColor(view));
  }
  float GetCornerRadius() const override { return radius_; }

 private:
  const float radius_;
  const int half_thickness_;
};

}  // namespace

Background::Background(ui::ColorVariant color) : color_(color) {}
Background::~Background() = default;

// Square corners unless a subclass overrides this.
float Background::GetCornerRadius() const {
  return 0;
}

SkColor Background::ResolveColor(const View* view) const {
  return color_.ResolveToSkColor(view->GetColorProvider());
}

std::unique_ptr<Background> CreateSolidBackground(ui::ColorVariant color) {
  return std::make_unique<SolidBackground>(color);
}

std::unique_ptr<Background> CreateRoundedRectBackground(ui::ColorVariant color,
                                                        float radius,
                                                        int for_border_thickness) {
  return std::make_unique<RoundedRectBackground>(color, radius, for_border_thickness);
}

}  // namespace views
