// Also holds the stand-in of skia/ext's resizer. The best quality is a
// Lanczos-3 filter run as two one-dimensional passes, horizontal then
// vertical, as the platform's own convolver does; the lower qualities use
// pixman's bilinear filter.

#include "ui/gfx/image/image_skia_operations.h"

#include <pixman.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "third_party/skia/include/core/SkBitmap.h"

namespace skia {
namespace {

// Four channels in the order of a pixel's bytes (B, G, R, A), kept in float
// between the passes so the vertical pass sees the horizontal one unrounded
// and unclipped, exactly as one two-dimensional filter would.
typedef float Float4 __attribute__((vector_size(16)));

double Lanczos3(double x) {
  if (x == 0.0)
    return 1.0;
  if (x <= -3.0 || x >= 3.0)
    return 0.0;
  const double pi_x = std::numbers::pi * x;
  return 3.0 * std::sin(pi_x) * std::sin(pi_x / 3.0) / (pi_x * pi_x);
}

// The taps of every output pixel along one axis: output i reads
// |count[i]| source pixels from |index| and |weight| at |offset[i]|.
struct AxisFilter {
  std::vector<int> offset;
  std::vector<int> count;
  std::vector<int> index;
  std::vector<float> weight;
};

// Lanczos-3 from |src| pixels to |dst| pixels along one axis. Shrinking
// widens the window by the scale, so every source pixel is weighed;
// enlarging interpolates between source pixels. Output pixel centres map to
// source positions rounded to the middle of a sixteenth of a pixel, and
// pixels beyond the edge repeat the edge pixel.
AxisFilter MakeLanczos3Filter(int src, int dst) {
  AxisFilter filter;
  filter.offset.resize(dst);
  filter.count.resize(dst);
  const double scale = static_cast<double>(src) / dst;
  // The scale in 16.16 fixed point, truncated, as a transform holds it.
  const int64_t scale_fixed = static_cast<int64_t>(scale * 65536.0);
  const double stretch = std::max(static_cast<double>(scale_fixed) / 65536.0, 1.0);
  const double radius = 3.0 * stretch;
  std::vector<double> taps;
  for (int i = 0; i < dst; ++i) {
    const int64_t centre_fixed = (scale_fixed * (int64_t{i} * 65536 + 32768) + 0x8000) >> 16;
    const double centre = static_cast<double>(((centre_fixed >> 12) << 12) + 2048) / 65536.0;
    const int first = static_cast<int>(std::floor(centre - radius));
    const int last = static_cast<int>(std::ceil(centre + radius));
    const size_t start = filter.index.size();
    taps.clear();
    double total = 0.0;
    for (int j = first; j <= last; ++j) {
      const double w = Lanczos3((j + 0.5 - centre) / stretch);
      if (w == 0.0)
        continue;
      const int clamped = std::clamp(j, 0, src - 1);
      // Taps beyond an edge fold onto the edge pixel.
      if (filter.index.size() > start && filter.index.back() == clamped) {
        taps.back() += w;
      } else {
        filter.index.push_back(clamped);
        taps.push_back(w);
      }
      total += w;
    }
    filter.offset[i] = static_cast<int>(start);
    filter.count[i] = static_cast<int>(taps.size());
    for (double w : taps)
      filter.weight.push_back(static_cast<float>(total != 0.0 ? w / total : 0.0));
  }
  return filter;
}

inline Float4 Unpack(uint32_t p) {
  return Float4{static_cast<float>(p & 0xFF), static_cast<float>((p >> 8) & 0xFF),
                static_cast<float>((p >> 16) & 0xFF), static_cast<float>(p >> 24)};
}

inline uint32_t Channel(float v) {
  // Round to nearest and clip, then the caller keeps colour within alpha.
  const float r = std::floor(v + 0.5f);
  return r <= 0.0f ? 0u : r >= 255.0f ? 255u : static_cast<uint32_t>(r);
}

// Lanczos rings; keep every channel within its alpha so the pixels stay
// valid premultiplied values.
inline uint32_t Pack(Float4 v) {
  const uint32_t a = Channel(v[3]);
  const uint32_t r = std::min(Channel(v[2]), a);
  const uint32_t g = std::min(Channel(v[1]), a);
  const uint32_t b = std::min(Channel(v[0]), a);
  return (a << 24) | (r << 16) | (g << 8) | b;
}

SkBitmap ResizeLanczos3(const SkBitmap& source, int dest_width, int dest_height) {
  const int src_width = source.width();
  const int src_height = source.height();
  // The intermediate image is |dest_width| by |src_height|; it obeys the
  // bitmap's own size limit.
  if (static_cast<size_t>(dest_width) * static_cast<size_t>(src_height) > SkBitmap::kMaxPixels)
    return SkBitmap();
  SkBitmap result;
  if (!result.tryAllocN32Pixels(dest_width, dest_height))
    return SkBitmap();
  const AxisFilter horizontal = MakeLanczos3Filter(src_width, dest_width);
  const AxisFilter vertical = MakeLanczos3Filter(src_height, dest_height);

  // Horizontal pass: every source row to |dest_width| pixels.
  std::vector<Float4> row(static_cast<size_t>(src_width));
  std::vector<Float4> middle(static_cast<size_t>(dest_width) * src_height);
  for (int y = 0; y < src_height; ++y) {
    const uint32_t* in = source.getAddr32(0, y);
    for (int x = 0; x < src_width; ++x)
      row[x] = Unpack(in[x]);
    Float4* out = middle.data() + static_cast<size_t>(y) * dest_width;
    for (int x = 0; x < dest_width; ++x) {
      const int* index = horizontal.index.data() + horizontal.offset[x];
      const float* weight = horizontal.weight.data() + horizontal.offset[x];
      Float4 sum = {0, 0, 0, 0};
      for (int t = 0; t < horizontal.count[x]; ++t)
        sum += weight[t] * row[index[t]];
      out[x] = sum;
    }
  }

  // Vertical pass: each output row weighs whole intermediate rows.
  std::vector<Float4> sums(static_cast<size_t>(dest_width));
  for (int y = 0; y < dest_height; ++y) {
    std::fill(sums.begin(), sums.end(), Float4{0, 0, 0, 0});
    const int* index = vertical.index.data() + vertical.offset[y];
    const float* weight = vertical.weight.data() + vertical.offset[y];
    for (int t = 0; t < vertical.count[y]; ++t) {
      const Float4* in = middle.data() + static_cast<size_t>(index[t]) * dest_width;
      const float w = weight[t];
      for (int x = 0; x < dest_width; ++x)
        sums[x] += w * in[x];
    }
    uint32_t* out = result.getAddr32(0, y);
    for (int x = 0; x < dest_width; ++x)
      out[x] = Pack(sums[x]);
  }
  return result;
}

SkBitmap ResizeBilinear(const SkBitmap& source, int dest_width, int dest_height) {
  SkBitmap result;
  if (!result.tryAllocN32Pixels(dest_width, dest_height))
    return SkBitmap();
  pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, source.width(), source.height(),
                                                 static_cast<uint32_t*>(source.getPixels()),
                                                 static_cast<int>(source.rowBytes()));
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, dest_width, dest_height,
                                                 static_cast<uint32_t*>(result.getPixels()),
                                                 static_cast<int>(result.rowBytes()));
  if (!src || !dst) {
    if (src)
      pixman_image_unref(src);
    if (dst)
      pixman_image_unref(dst);
    return SkBitmap();
  }
  // The transform maps destination pixels to source pixels.
  pixman_transform_t transform;
  pixman_transform_init_scale(
      &transform, pixman_double_to_fixed(static_cast<double>(source.width()) / dest_width),
      pixman_double_to_fixed(static_cast<double>(source.height()) / dest_height));
  pixman_image_set_transform(src, &transform);
  pixman_image_set_repeat(src, PIXMAN_REPEAT_PAD);
  pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, 0, 0, 0, 0, 0, 0, dest_width,
                           dest_height);
  pixman_image_unref(src);
  pixman_image_unref(dst);
  return result;
}

}  // namespace

// static
SkBitmap ImageOperations::Resize(const SkBitmap& source,
                                 ResizeMethod method,
                                 int dest_width,
                                 int dest_height) {
  if (source.drawsNothing() || dest_width <= 0 || dest_height <= 0)
    return SkBitmap();
  if (source.width() == dest_width && source.height() == dest_height) {
    // Nothing to resample; a filter could only blur.
    return source.DeepCopy();
  }
  if (method == RESIZE_BEST || method == RESIZE_LANCZOS3)
    return ResizeLanczos3(source, dest_width, dest_height);
  return ResizeBilinear(source, dest_width, dest_height);
}

}  // namespace skia

namespace gfx {

// static
ImageSkia ImageSkiaOperations::CreateResizedImage(const ImageSkia& source,
                                                  skia::ImageOperations::ResizeMethod method,
                                                  const Size& target_dip_size) {
  ImageSkia result;
  if (source.isNull() || target_dip_size.IsEmpty())
    return result;
  for (const ImageSkiaRep& rep : source.image_reps()) {
    const int width = static_cast<int>(std::ceil(target_dip_size.width() * rep.scale()));
    const int height = static_cast<int>(std::ceil(target_dip_size.height() * rep.scale()));
    SkBitmap resized = skia::ImageOperations::Resize(rep.GetBitmap(), method, width, height);
    if (!resized.drawsNothing())
      result.AddRepresentation(ImageSkiaRep(resized, rep.scale()));
  }
  return result;
}

}  // namespace gfx
