// The two steps of an app icon, each way it can be done, on the 256 by 256
// icons of the rail benchmark: PNG decoding through libpng's simplified
// reader and through its row reader, and the best-quality resize to 24 by 24
// as pixman's separable convolution with a kernel on both axes (the full
// two-dimensional filter), as pixman with a kernel on one axis per pass, as
// a hand-written two-pass loop, and as the stand-in's resizer. Everything
// but the stand-in's own calls is written bare here. It compares the ways
// side by side to choose among them; the icon path's goal and its ratio to
// a floor are in app_rail_rebuild_bench.

#include <pixman.h>
#include <png.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/icon_floor.h"

#include "skia/ext/image_operations.h"
#include "third_party/skia/include/core/SkBitmap.h"
#include "ui/gfx/codec/png_codec.h"

namespace {

constexpr int kSide = 256;
constexpr int kIcon = 24;

// The rail benchmark's icon: gradients and a per-icon pattern.
std::string MakePng(int seed) {
  SkBitmap bitmap;
  bitmap.allocN32Pixels(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const unsigned r = (x + seed * 7) & 0xFF;
      const unsigned g = (y * 3 + seed) & 0xFF;
      const unsigned b = ((x ^ y) + seed * 13) & 0xFF;
      *bitmap.getAddr32(x, y) = SkPreMultiplyColor(SkColorSetARGB(0xFF, r, g, b));
    }
  }
  const auto png = gfx::PNGCodec::EncodeBGRASkBitmap(bitmap, false);
  return std::string(png->begin(), png->end());
}

const std::string& Icon() {
  static const std::string png = MakePng(3);
  return png;
}

const std::vector<uint32_t>& DecodedIcon() {
  static const std::vector<uint32_t> pixels = [] {
    SkBitmap bitmap;
    gfx::PNGCodec::Decode(reinterpret_cast<const unsigned char*>(Icon().data()), Icon().size(),
                          &bitmap);
    const uint32_t* p = bitmap.getAddr32(0, 0);
    return std::vector<uint32_t>(p, p + kSide * kSide);
  }();
  return pixels;
}

// --- Decoding ----------------------------------------------------------------

bool SimplifiedDecode(const std::string& data, std::vector<uint32_t>* out) {
  png_image image;
  memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data.data(), data.size()))
    return false;
  image.format = PNG_FORMAT_BGRA;
  out->resize(static_cast<size_t>(image.width) * image.height);
  const bool ok = png_image_finish_read(&image, nullptr, out->data(), 0, nullptr);
  png_image_free(&image);
  icon_floor::Premultiply(out->data(), out->size());
  return ok;
}

void BM_DecodeSimplified(benchmark::State& state) {
  std::vector<uint32_t> out;
  for (auto _ : state) {
    if (!SimplifiedDecode(Icon(), &out))
      state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_DecodeSimplified)->Unit(benchmark::kMicrosecond);

void BM_DecodeRows(benchmark::State& state) {
  std::vector<uint32_t> out;
  for (auto _ : state) {
    png_uint_32 width = 0, height = 0;
    if (!icon_floor::RowDecode(Icon(), &out, &width, &height))
      state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_DecodeRows)->Unit(benchmark::kMicrosecond);

void BM_DecodeStandIn(benchmark::State& state) {
  for (auto _ : state) {
    SkBitmap bitmap;
    if (!gfx::PNGCodec::Decode(reinterpret_cast<const unsigned char*>(Icon().data()), Icon().size(),
                               &bitmap)) {
      state.SkipWithError("decode failed");
    }
    benchmark::DoNotOptimize(bitmap.getPixels());
  }
}
BENCHMARK(BM_DecodeStandIn)->Unit(benchmark::kMicrosecond);

// --- Resizing ----------------------------------------------------------------

// pixman from |src| (width by height) to |dst| (dest_width by dest_height)
// with the given kernels; a BOX reconstruction with an IMPULSE sample is a
// one-tap copy along that axis.
void PixmanConvolve(const uint32_t* src,
                    int width,
                    int height,
                    uint32_t* dst,
                    int dest_width,
                    int dest_height,
                    bool filter_x,
                    bool filter_y) {
  pixman_image_t* s = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height,
                                               const_cast<uint32_t*>(src), width * 4);
  pixman_image_t* d =
      pixman_image_create_bits(PIXMAN_a8r8g8b8, dest_width, dest_height, dst, dest_width * 4);
  const double sx = static_cast<double>(width) / dest_width;
  const double sy = static_cast<double>(height) / dest_height;
  pixman_transform_t transform;
  pixman_transform_init_scale(&transform, pixman_double_to_fixed(sx), pixman_double_to_fixed(sy));
  pixman_image_set_transform(s, &transform);
  pixman_image_set_repeat(s, PIXMAN_REPEAT_PAD);
  int n = 0;
  pixman_fixed_t* params = pixman_filter_create_separable_convolution(
      &n, pixman_double_to_fixed(std::max(sx, 1.0)), pixman_double_to_fixed(std::max(sy, 1.0)),
      filter_x ? PIXMAN_KERNEL_IMPULSE : PIXMAN_KERNEL_BOX,
      filter_y ? PIXMAN_KERNEL_IMPULSE : PIXMAN_KERNEL_BOX,
      filter_x ? PIXMAN_KERNEL_LANCZOS3 : PIXMAN_KERNEL_IMPULSE,
      filter_y ? PIXMAN_KERNEL_LANCZOS3 : PIXMAN_KERNEL_IMPULSE, filter_x ? 4 : 0,
      filter_y ? 4 : 0);
  pixman_image_set_filter(s, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, params, n);
  free(params);
  pixman_image_composite32(PIXMAN_OP_SRC, s, nullptr, d, 0, 0, 0, 0, 0, 0, dest_width, dest_height);
  pixman_image_unref(s);
  pixman_image_unref(d);
}

void BM_ResizePixmanTwoDimensional(benchmark::State& state) {
  const std::vector<uint32_t>& src = DecodedIcon();
  std::vector<uint32_t> dst(kIcon * kIcon);
  for (auto _ : state) {
    PixmanConvolve(src.data(), kSide, kSide, dst.data(), kIcon, kIcon, true, true);
    benchmark::DoNotOptimize(dst.data());
  }
}
BENCHMARK(BM_ResizePixmanTwoDimensional)->Unit(benchmark::kMicrosecond);

void BM_ResizePixmanOneAxisPerPass(benchmark::State& state) {
  const std::vector<uint32_t>& src = DecodedIcon();
  std::vector<uint32_t> middle(kIcon * kSide);
  std::vector<uint32_t> dst(kIcon * kIcon);
  for (auto _ : state) {
    PixmanConvolve(src.data(), kSide, kSide, middle.data(), kIcon, kSide, true, false);
    PixmanConvolve(middle.data(), kIcon, kSide, dst.data(), kIcon, kIcon, false, true);
    benchmark::DoNotOptimize(dst.data());
  }
}
BENCHMARK(BM_ResizePixmanOneAxisPerPass)->Unit(benchmark::kMicrosecond);

void BM_ResizeHandWrittenTwoPass(benchmark::State& state) {
  const std::vector<uint32_t>& src = DecodedIcon();
  std::vector<uint32_t> dst(kIcon * kIcon);
  for (auto _ : state) {
    icon_floor::TwoPassLanczos3(src.data(), kSide, kSide, dst.data(), kIcon, kIcon);
    benchmark::DoNotOptimize(dst.data());
  }
}
BENCHMARK(BM_ResizeHandWrittenTwoPass)->Unit(benchmark::kMicrosecond);

void BM_ResizeStandIn(benchmark::State& state) {
  SkBitmap bitmap;
  bitmap.allocN32Pixels(kSide, kSide);
  std::copy(DecodedIcon().begin(), DecodedIcon().end(), bitmap.getAddr32(0, 0));
  for (auto _ : state) {
    SkBitmap out =
        skia::ImageOperations::Resize(bitmap, skia::ImageOperations::RESIZE_BEST, kIcon, kIcon);
    benchmark::DoNotOptimize(out.getPixels());
  }
}
BENCHMARK(BM_ResizeStandIn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
