#ifndef UI_VIEWS_CONTROLS_SEPARATOR_H_
#define UI_VIEWS_CONTROLS_SEPARATOR_H_

#include "ui/color/color_id.h"
#include "ui/views/view.h"

namespace views {

// A thin line that fills its contents bounds.
class Separator : public View {
  METADATA_HEADER(Separator, View);

 public:
  enum class Orientation { kHorizontal, kVertical };

  // The line's thickness in the preferred size.
  static constexpr int kThickness = 1;

  Separator();
  ~Separator() override;

  ui::ColorId GetColorId() const { return color_id_; }
  void SetColorId(ui::ColorId color_id);
  Orientation GetOrientation() const { return orientation_; }
  void SetOrientation(Orientation orientation);
  void SetPreferredLength(int length);

 protected:
  // View:
  gfx::Size CalculatePreferredSize(const SizeBounds& available_size) const override;
  void OnPaint(gfx::Canvas* canvas) override;

 private:
  ui::ColorId color_id_ = ui::kColorSeparator;
  Orientation orientation_ = Orientation::kVertical;
  int preferred_length_ = 8;
};

}  // namespace views

#endif  // UI_VIEWS_CONTROLS_SEPARATOR_H_
