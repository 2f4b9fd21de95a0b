#ifndef UI_VIEWS_CONTROLS_HIGHLIGHT_PATH_GENERATOR_H_
#define UI_VIEWS_CONTROLS_HIGHLIGHT_PATH_GENERATOR_H_

#include <memory>
#include <optional>

#include "ui/gfx/geometry/insets.h"
#include "ui/gfx/geometry/rect_f.h"

namespace views {

class View;

// Gives the shape of a view's focus ring and ink highlight. Install one on a
// view (kHighlightPathGeneratorKey); the default shape is the view's
// rectangle less the insets.
class HighlightPathGenerator {
 public:
  HighlightPathGenerator();
  explicit HighlightPathGenerator(const gfx::Insets& insets);
  HighlightPathGenerator(const HighlightPathGenerator&) = delete;
  HighlightPathGenerator& operator=(const HighlightPathGenerator&) = delete;
  virtual ~HighlightPathGenerator();

  static void Install(View* host, std::unique_ptr<HighlightPathGenerator> generator);
  // The shape for |view|'s local bounds, or nothing without a generator.
  static std::optional<gfx::RRectF> GetRoundRectForView(const View* view);

  // The shape within |rect| (already inset).
  virtual std::optional<gfx::RRectF> GetRoundRect(const gfx::RectF& rect);

  const gfx::Insets& insets() const { return insets_; }

 private:
  const gfx::Insets insets_;
};

// The largest circle centred in the (inset) view.
class CircleHighlightPathGenerator : public HighlightPathGenerator {
 public:
  explicit CircleHighlightPathGenerator(const gfx::Insets& insets);
  ~CircleHighlightPathGenerator() override;

  std::optional<gfx::RRectF> GetRoundRect(const gfx::RectF& rect) override;
};

void InstallCircleHighlightPathGenerator(View* view);
void InstallCircleHighlightPathGenerator(View* view, const gfx::Insets& insets);

}  // namespace views

#endif  // UI_VIEWS_CONTROLS_HIGHLIGHT_PATH_GENERATOR_H_
