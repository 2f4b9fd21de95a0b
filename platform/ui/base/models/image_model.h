#ifndef UI_BASE_MODELS_IMAGE_MODEL_H_
#define UI_BASE_MODELS_IMAGE_MODEL_H_

#include <optional>
#include <variant>

#include "ui/color/color_variant.h"
#include "ui/gfx/geometry/size.h"
#include "ui/gfx/image/image.h"
#include "ui/gfx/image/image_skia.h"

namespace gfx {
struct VectorIcon;
}

namespace ui {

class ColorProvider;

// A vector icon with the colour and size it is drawn at.
class VectorIconModel {
 public:
  VectorIconModel() = default;
  VectorIconModel(const gfx::VectorIcon& icon, ColorVariant color, int icon_size)
      : icon_(&icon), color_(color), icon_size_(icon_size) {}

  bool is_empty() const { return !icon_; }
  const gfx::VectorIcon* vector_icon() const { return icon_; }
  const ColorVariant& color() const { return color_; }
  int icon_size() const { return icon_size_; }
  bool operator==(const VectorIconModel& other) const = default;

 private:
  const gfx::VectorIcon* icon_ = nullptr;
  ColorVariant color_;
  int icon_size_ = 0;
};

// An image to show: a vector icon that the colour provider colours when it
// is painted, or a ready image.
class ImageModel {
 public:
  ImageModel();
  ImageModel(const ImageModel&);
  ImageModel& operator=(const ImageModel&);
  ~ImageModel();

  static ImageModel FromVectorIcon(const gfx::VectorIcon& vector_icon,
                                   ColorVariant color = kColorIcon,
                                   int icon_size = 16);
  static ImageModel FromImage(const gfx::Image& image);
  static ImageModel FromImageSkia(const gfx::ImageSkia& image_skia);

  bool IsEmpty() const;
  bool IsVectorIcon() const;
  bool IsImage() const;
  gfx::Size Size() const;

  // Only for the matching kind.
  const VectorIconModel& GetVectorIcon() const;
  const gfx::Image& GetImage() const;

  // The image to paint; a vector icon is drawn in its colour from
  // |color_provider|.
  gfx::ImageSkia Rasterize(const ColorProvider* color_provider) const;

 private:
  std::variant<std::monostate, VectorIconModel, gfx::Image> image_;
};

}  // namespace ui

#endif  // UI_BASE_MODELS_IMAGE_MODEL_H_
