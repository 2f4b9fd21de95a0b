/*
 * Keeps an image in one of three variant states: nothing, a vector icon with its colour and size,
 * or a ready gfx::Image. The factories choose the state and turn empty input into the empty one.
 * Size() and Rasterize() test the state before calling the getters, which CHECK it. A vector icon
 * is drawn only in Rasterize(), so its colour is resolved against the provider passed to that
 * call.
 */
#include "ui/base/models/image_model.h"

#include "base/check.h"
#include "ui/color/color_provider.h"
#include "ui/gfx/paint_vector_icon.h"
#include "ui/gfx/vector_icon_types.h"

namespace ui {

ImageModel::ImageModel() = default;
ImageModel::ImageModel(const ImageModel&) = default;
ImageModel& ImageModel::operator=(const ImageModel&) = default;
ImageModel::~ImageModel() = default;

// static
ImageModel ImageModel::FromVectorIcon(const gfx::VectorIcon& vector_icon,
                                      ColorVariant color,
                                      int icon_size) {
  ImageModel model;
  // VectorIconModel stores just the icon's address, so |vector_icon| must outlive the model and
  // its copies.
  if (!vector_icon.is_empty())
    model.image_ = VectorIconModel(vector_icon, color, icon_size);
  return model;
}

// static
ImageModel ImageModel::FromImage(const gfx::Image& image) {
  ImageModel model;
  if (!image.IsEmpty())
    model.image_ = image;
  return model;
}

// static
ImageModel ImageModel::FromImageSkia(const gfx::ImageSkia& image_skia) {
  return FromImage(gfx::Image(image_skia));
}

bool ImageModel::IsEmpty() const {
  return std::holds_alternative<std::monostate>(image_);
}

bool ImageModel::IsVectorIcon() const {
  return std::holds_alternative<VectorIconModel>(image_);
}

bool ImageModel::IsImage() const {
  return std::holds_alternative<gfx::Image>(image_);
}

gfx::Size ImageModel::Size() const {
  if (IsVectorIcon()) {
    const int size = GetVectorIcon().icon_size();
    // Icons are square: an icon size of 16 gives 16 by 16.
    return gfx::Size(size, size);
  }
  if (IsImage())
    return GetImage().Size();
  return gfx::Size();
}

const VectorIconModel& ImageModel::GetVectorIcon() const {
  // Any other kind is fatal here, so test IsVectorIcon() first.
  CHECK(IsVectorIcon());
  return std::get<VectorIconModel>(image_);
}

const gfx::Image& ImageModel::GetImage() const {
  CHECK(IsImage());
  return std::get<gfx::Image>(image_);
}

gfx::ImageSkia ImageModel::Rasterize(const ColorProvider* color_provider) const {
  // A ready image ignores |color_provider|.
  if (IsImage())
    return GetImage().AsImageSkia();
  if (IsVectorIcon()) {
    const VectorIconModel& icon = GetVectorIcon();
    return gfx::CreateVectorIcon(*icon.vector_icon(), icon.icon_size(),
                                 icon.color().ResolveToSkColor(color_provider));
  }
  return gfx::ImageSkia();
}

}  // namespace ui
