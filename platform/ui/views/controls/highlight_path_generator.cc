/*
 * Computes highlight shapes from a generator stored as a property on the view. A lookup takes the
 * view's local bounds, reduces them by the generator's own insets and hands the result to the
 * virtual GetRoundRect(), so subclasses must not apply the insets again. The base shape has square
 * corners; the circle variant returns a square with a radius of half its side.
 */
#include "ui/views/controls/highlight_path_generator.h"

#include <algorithm>

#include "ui/views/view.h"
#include "ui/views/view_class_properties.h"

namespace views {

HighlightPathGenerator::HighlightPathGenerator() : insets_() {}
HighlightPathGenerator::HighlightPathGenerator(const gfx::Insets& insets) : insets_(insets) {}
HighlightPathGenerator::~HighlightPathGenerator() = default;

// static
void HighlightPathGenerator::Install(View* host,
                                     std::unique_ptr<HighlightPathGenerator> generator) {
  host->SetProperty(kHighlightPathGeneratorKey, std::move(generator));
}

// static
std::optional<gfx::RRectF> HighlightPathGenerator::GetRoundRectForView(const View* view) {
  HighlightPathGenerator* generator = view->GetProperty(kHighlightPathGeneratorKey);
  if (!generator)
    return std::nullopt;
  gfx::Rect bounds = view->GetLocalBounds();
  bounds.Inset(generator->insets());
  return generator->GetRoundRect(gfx::RectF(bounds));
}

std::optional<gfx::RRectF> HighlightPathGenerator::GetRoundRect(const gfx::RectF& rect) {
  return gfx::RRectF(rect, 0);
}

CircleHighlightPathGenerator::CircleHighlightPathGenerator(const gfx::Insets& insets)
    : HighlightPathGenerator(insets) {}
CircleHighlightPathGenerator::~CircleHighlightPathGenerator() = default;

std::optional<gfx::RRectF> CircleHighlightPathGenerator::GetRoundRect(const gfx::RectF& rect) {
  // The shorter side limits the circle: a 40 by 24 rectangle at the origin gives diameter 24 and
  // radius 12, so the square starts at (20 - 12, 12 - 12) = (8, 0).
  const float diameter = std::min(rect.width(), rect.height());
  const float radius = diameter / 2;
  return gfx::RRectF(
      gfx::RectF(rect.CenterX() - radius, rect.CenterY() - radius, diameter, diameter), radius);
}

void InstallCircleHighlightPathGenerator(View* view) {
  InstallCircleHighlightPathGenerator(view, gfx::Insets());
}

void InstallCircleHighlightPathGenerator(View* view, const gfx::Insets& insets) {
  HighlightPathGenerator::Install(view, std::make_unique<CircleHighlightPathGenerator>(insets));
}

}  // namespace views
