/*
 * Checks RESIZE_BEST of ImageOperations::Resize against an independent resampler built on pixman.
 * A generated 256 by 256 picture and the PngSuite images go through both resizers at the same
 * target size, and the stored channels may then differ by at most 1. The suite test skips itself
 * when its files are absent.
 */
#include "ui/gfx/image/image_skia_operations.h"

#include <pixman.h>
#include <stdint.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "skia/ext/image_operations.h"
#include "third_party/skia/include/core/SkBitmap.h"
#include "ui/gfx/codec/png_codec.h"
#include "ui/gfx/test/bitmap_difference.h"
#include "ui/gfx/test/png_suite.h"

namespace skia {
namespace {

// The reference the two passes must agree with: pixman's separable
// convolution given a Lanczos-3 kernel on both axes, which weighs every
// source pixel under the window with the product of the two kernels (the
// full two-dimensional filter), then keeps colour within alpha.
SkBitmap TwoDimensionalLanczos3(const SkBitmap& source, int dest_width, int dest_height) {
  SkBitmap result;
  // A failed allocation gives a null bitmap, whose size then trips the CHECK in
  // LargestChannelDifference.
  if (!result.tryAllocN32Pixels(dest_width, dest_height))
    return SkBitmap();
  // Both pixman images wrap the bitmaps' own memory, so the composite below writes straight into
  // |result|, and the bitmaps must outlive the images.
  pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, source.width(), source.height(),
                                                 static_cast<uint32_t*>(source.getPixels()),
                                                 static_cast<int>(source.rowBytes()));
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, dest_width, dest_height,
                                                 static_cast<uint32_t*>(result.getPixels()),
                                                 static_cast<int>(result.rowBytes()));
  // Source pixels per destination pixel, because pixman's transform maps destination to source:
  // 256 to 24 gives about 10.67, 256 to 512 gives 0.5.
  const double scale_x = static_cast<double>(source.width()) / dest_width;
  const double scale_y = static_cast<double>(source.height()) / dest_height;
  pixman_transform_t transform;
  pixman_transform_init_scale(&transform, pixman_double_to_fixed(scale_x),
                              pixman_double_to_fixed(scale_y));
  pixman_image_set_transform(src, &transform);
  // Samples beyond the border repeat the edge pixel. With pixman's default they would read as
  // transparent and fade the borders.
  pixman_image_set_repeat(src, PIXMAN_REPEAT_PAD);
  // Each axis picks its kernels separately. When shrinking, Lanczos is the sample kernel, which
  // widens with the scale so that it covers all the source pixels involved; when enlarging, or at
  // exactly 1.0, it is the reconstruction kernel at its natural width.
  const bool shrinking_x = scale_x > 1.0;
  const bool shrinking_y = scale_y > 1.0;
  int n_params = 0;
  pixman_fixed_t* params = pixman_filter_create_separable_convolution(
      &n_params, pixman_double_to_fixed(std::max(scale_x, 1.0)),
      pixman_double_to_fixed(std::max(scale_y, 1.0)),
      shrinking_x ? PIXMAN_KERNEL_IMPULSE : PIXMAN_KERNEL_LANCZOS3,
      shrinking_y ? PIXMAN_KERNEL_IMPULSE : PIXMAN_KERNEL_LANCZOS3,
      shrinking_x ? PIXMAN_KERNEL_LANCZOS3 : PIXMAN_KERNEL_IMPULSE,
      shrinking_y ? PIXMAN_KERNEL_LANCZOS3 : PIXMAN_KERNEL_IMPULSE, 4, 4);
  pixman_image_set_filter(src, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, params, n_params);
  // pixman_image_set_filter keeps its own copy of the parameters, so they can be freed before
  // compositing.
  free(params);
  pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, 0, 0, 0, 0, 0, 0, dest_width,
                           dest_height);
  pixman_image_unref(src);
  pixman_image_unref(dst);
  for (int y = 0; y < dest_height; ++y) {
    for (int x = 0; x < dest_width; ++x) {
      uint32_t& p = *result.getAddr32(x, y);
      // The negative lobes of Lanczos can leave a colour above its alpha near an edge, which is
      // not a valid premultiplied pixel: red 104 with alpha 100 becomes 100.
      const uint32_t a = p >> 24;
      const uint32_t r = std::min((p >> 16) & 0xFF, a);
      const uint32_t g = std::min((p >> 8) & 0xFF, a);
      const uint32_t b = std::min(p & 0xFF, a);
      p = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  return result;
}

// A photograph-like 256 by 256 picture: smooth shading, a hard-edged disc,
// fine grain, and a soft transparent border.
SkBitmap PhotoLikeBitmap() {
  SkBitmap bitmap;
  bitmap.allocN32Pixels(256, 256);
  // A fixed seed and wrapping unsigned arithmetic give the same grain on every run.
  uint32_t seed = 12345;
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      seed = seed * 1103515245u + 12345u;
      // The remainder is 0 to 40, so the grain runs from -20 to 20.
      const int grain = static_cast<int>((seed >> 16) % 41) - 20;
      double r = 128 + 90 * std::sin(x / 23.0) * std::cos(y / 31.0);
      double g = 100 + 80 * std::sin((x + y) / 40.0);
      double b = 60 + 50 * std::cos(x / 11.0 - y / 17.0);
      const double dx = x - 150.0, dy = y - 110.0;
      if (dx * dx + dy * dy < 55.0 * 55.0) {
        r = 240;
        g = 220;
        b = 30;
      }
      // Opacity grows with the distance from the nearest border: 0 on the outermost pixels, 127 at
      // 12 pixels in, and 255 from 24 pixels on.
      const double edge = std::min({x, y, 255 - x, 255 - y}) / 24.0;
      const int a = static_cast<int>(255 * std::min(1.0, edge));
      // Clamping must come before the cast: blue can fall to about -10 with grain, and converting
      // a negative double to unsigned is undefined.
      auto clamp8 = [](double v) { return static_cast<unsigned>(std::clamp(v, 0.0, 255.0)); };
      *bitmap.getAddr32(x, y) = SkPreMultiplyColor(
          SkColorSetARGB(a, clamp8(r + grain), clamp8(g + grain), clamp8(b + grain)));
    }
  }
  return bitmap;
}

TEST(ImageOperationsTwoPassTest, PhotoMatchesTheTwoDimensionalFilter) {
  const SkBitmap photo = PhotoLikeBitmap();
  // Covers a strong shrink, a different ratio on each axis (10.67 and 2.56 for 24x100), a ratio
  // just above 1, and enlargement.
  struct Size {
    int width, height;
  } sizes[] = {{24, 24}, {36, 36}, {24, 100}, {255, 255}, {300, 512}};
  for (const Size& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    const SkBitmap two_pass =
        ImageOperations::Resize(photo, ImageOperations::RESIZE_BEST, size.width, size.height);
    const SkBitmap reference = TwoDimensionalLanczos3(photo, size.width, size.height);
    // A wrong size ends the test here, before the CHECK in LargestChannelDifference could abort
    // the whole program.
    ASSERT_EQ(size.width, two_pass.width());
    ASSERT_EQ(size.height, two_pass.height());
    EXPECT_LE(gfx::test::LargestChannelDifference(two_pass, reference), 1);
  }
}

TEST(ImageOperationsTwoPassTest, PngSuiteIconsMatchTheTwoDimensionalFilter) {
  const std::vector<gfx::test::PngSuiteFile> suite =
      gfx::test::ReadPngSuite(base::FilePath(VORN_SHARED_TESTDATA_DIR));
  if (suite.empty())
    GTEST_SKIP() << "PngSuite not present in " << VORN_SHARED_TESTDATA_DIR;
  int compared = 0;
  for (const gfx::test::PngSuiteFile& file : suite) {
    const std::string& bytes = file.bytes;
    SCOPED_TRACE(file.name);
    SkBitmap bitmap;
    if (!gfx::PNGCodec::Decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                               &bitmap)) {
      continue;
    }
    // The rail's size, and one more that enlarges every suite image.
    for (int side : {24, 48}) {
      const SkBitmap two_pass =
          ImageOperations::Resize(bitmap, ImageOperations::RESIZE_BEST, side, side);
      const SkBitmap reference = TwoDimensionalLanczos3(bitmap, side, side);
      ASSERT_EQ(side, two_pass.width());
      EXPECT_LE(gfx::test::LargestChannelDifference(two_pass, reference), 1) << side;
    }
    ++compared;
  }
  // Undecodable files are skipped above, so this count keeps the test from passing with little or
  // nothing compared.
  EXPECT_GT(compared, 150);
}

}  // namespace
}  // namespace skia
