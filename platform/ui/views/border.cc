/*
 * Implements borders that reserve room without drawing: the factories return a Border whose insets
 * are fixed at construction and whose paint does nothing, the thickness form giving the same width
 * to all four sides.
 */
#include "ui/views/border.h"

namespace views {
namespace {

class EmptyBorder : public Border {
 public:
  explicit EmptyBorder(const gfx::Insets& insets) : insets_(insets) {}
  void Paint(const View& view, gfx::Canvas* canvas) override {}
  gfx::Insets GetInsets() const override { return insets_; }

 private:
  const gfx::Insets insets_;
};

}  // namespace

Border::Border() = default;
Border::~Border() = default;

std::unique_ptr<Border> CreateEmptyBorder(const gfx::Insets& insets) {
  return std::make_unique<EmptyBorder>(insets);
}

std::unique_ptr<Border> CreateEmptyBorder(int thickness) {
  return CreateEmptyBorder(gfx::Insets(thickness));
}

}  // namespace views
