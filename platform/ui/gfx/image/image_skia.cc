/*
 * Implements a set of bitmaps keyed by scale behind a shared pointer, where null storage means a
 * null image. Representations enter through AddRepresentation, which also creates the storage, and
 * readers pick one by scale.
 */
#include "ui/gfx/image/image_skia.h"

#include <cmath>

#include "base/no_destructor.h"
#include "third_party/skia/include/core/SkBitmap.h"

namespace gfx {

ImageSkia::ImageSkia() = default;
ImageSkia::ImageSkia(const ImageSkiaRep& image_rep) {
  AddRepresentation(image_rep);
}
ImageSkia::ImageSkia(const ImageSkia& other) = default;
ImageSkia& ImageSkia::operator=(const ImageSkia& other) = default;
ImageSkia::~ImageSkia() = default;

// static
ImageSkia ImageSkia::CreateFrom1xBitmap(const SkBitmap& bitmap) {
  return CreateFromBitmap(bitmap, 1.0f);
}

// static
ImageSkia ImageSkia::CreateFromBitmap(const SkBitmap& bitmap, float scale) {
  // A bitmap with nothing to draw gives a null image, not one holding an empty representation.
  if (bitmap.drawsNothing())
    return ImageSkia();
  return ImageSkia(ImageSkiaRep(bitmap, scale));
}

bool ImageSkia::IsEmpty() const {
  return isNull() || storage_->dip_size.IsEmpty();
}

int ImageSkia::width() const {
  return isNull() ? 0 : storage_->dip_size.width();
}

int ImageSkia::height() const {
  return isNull() ? 0 : storage_->dip_size.height();
}

// On an image that has storage, the change shows in every copy sharing it. On a null image new
// storage is made, which copies taken earlier do not share.
void ImageSkia::AddRepresentation(const ImageSkiaRep& image_rep) {
  if (image_rep.is_null())
    return;
  if (!storage_) {
    storage_ = std::make_shared<Storage>();
    // The first representation fixes the size for good; later ones do not alter it.
    storage_->dip_size = Size(image_rep.GetWidth(), image_rep.GetHeight());
  }
  for (ImageSkiaRep& rep : storage_->reps) {
    // Keeps at most one representation per scale by replacing the one already there.
    if (rep.scale() == image_rep.scale()) {
      rep = image_rep;
      return;
    }
  }
  storage_->reps.push_back(image_rep);
}

bool ImageSkia::HasRepresentation(float scale) const {
  if (isNull())
    return false;
  for (const ImageSkiaRep& rep : storage_->reps) {
    if (rep.scale() == scale)
      return true;
  }
  return false;
}

const ImageSkiaRep& ImageSkia::GetRepresentation(float scale) const {
  // A static object lets the function return a reference that stays valid when there is nothing to
  // pick.
  static const base::NoDestructor<ImageSkiaRep> kNullRep;
  if (isNull() || storage_->reps.empty())
    return *kNullRep;
  const ImageSkiaRep* best = &storage_->reps.front();
  for (const ImageSkiaRep& rep : storage_->reps) {
    // The strict comparison lets the earlier entry win a tie: with 1x added before 2x, a request
    // for 1.5 returns 1x.
    if (std::fabs(rep.scale() - scale) < std::fabs(best->scale() - scale))
      best = &rep;
  }
  return *best;
}

std::vector<ImageSkiaRep> ImageSkia::image_reps() const {
  return isNull() ? std::vector<ImageSkiaRep>() : storage_->reps;
}

const SkBitmap* ImageSkia::bitmap() const {
  if (isNull())
    return nullptr;
  // Takes the nearest scale, so an image holding only a 2x representation returns that bitmap. The
  // pointer leads into the shared storage, and adding representations may invalidate it.
  const ImageSkiaRep& rep = GetRepresentation(1.0f);
  return rep.is_null() ? nullptr : &rep.GetBitmap();
}

}  // namespace gfx
