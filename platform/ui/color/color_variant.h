#ifndef UI_COLOR_COLOR_VARIANT_H_
#define UI_COLOR_COLOR_VARIANT_H_

#include <variant>

#include "third_party/skia/include/core/SkColor.h"
#include "ui/color/color_id.h"

namespace ui {

class ColorProvider;

// A fixed colour or a colour id that a colour provider resolves.
class ColorVariant {
 public:
  ColorVariant() = default;
  ColorVariant(SkColor color) : value_(color) {}  // NOLINT: implicit by design
  ColorVariant(ColorId color_id) : value_(color_id) {}  // NOLINT: implicit by design

  bool IsSemantic() const { return std::holds_alternative<ColorId>(value_); }
  bool IsFixed() const { return std::holds_alternative<SkColor>(value_); }
  ColorId GetColorId() const { return std::get<ColorId>(value_); }
  SkColor GetSkColor() const { return std::get<SkColor>(value_); }
  // The colour; an id without a provider resolves through the light theme.
  SkColor ResolveToSkColor(const ColorProvider* provider) const;

  bool operator==(const ColorVariant& other) const = default;

 private:
  std::variant<SkColor, ColorId> value_ = SK_ColorTRANSPARENT;
};

}  // namespace ui

#endif  // UI_COLOR_COLOR_VARIANT_H_
