/*
 * Exercises the path from PNG bytes to a resized image: bitmaps are encoded and decoded again,
 * bytes are wrapped in an Image and converted to ImageSkia, and bitmaps are resized to 24 by 24.
 * Small painted bitmaps supply the expected colours, compared exactly where the step is lossless
 * and within a tolerance after resampling. The last test sends the PngSuite files through decoding
 * and resizing, and skips itself when they are absent.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "skia/ext/image_operations.h"
#include "third_party/skia/include/core/SkBitmap.h"
#include "ui/gfx/codec/png_codec.h"
#include "ui/gfx/image/image.h"
#include "ui/gfx/image/image_skia.h"
#include "ui/gfx/image/image_skia_operations.h"
#include "ui/gfx/test/png_suite.h"

namespace gfx {
namespace {

// A bitmap whose left half is |left| and right half |right|.
SkBitmap TwoColorBitmap(int width, int height, SkColor left, SkColor right) {
  SkBitmap bitmap;
  bitmap.allocN32Pixels(width, height);
  // The split uses integer division: width 7 gives columns 0 to 2 the left colour and 3 to 6 the
  // right, and width 1 has no left half at all.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      *bitmap.getAddr32(x, y) = SkPreMultiplyColor(x < width / 2 ? left : right);
  }
  return bitmap;
}

std::vector<uint8_t> EncodePng(const SkBitmap& bitmap) {
  auto png = PNGCodec::EncodeBGRASkBitmap(bitmap, /*discard_transparency=*/false);
  // ASSERT macros need a void function, so a failure is only recorded here and the caller goes on
  // with an empty vector.
  EXPECT_TRUE(png.has_value());
  return png.value_or(std::vector<uint8_t>());
}

int ChannelDistance(SkColor a, SkColor b) {
  // The casts to int matter: the SkColor getters return unsigned values, and 10 - 20 would wrap
  // around instead of giving a distance of 10.
  return std::max({std::abs(int(SkColorGetA(a)) - int(SkColorGetA(b))),
                   std::abs(int(SkColorGetR(a)) - int(SkColorGetR(b))),
                   std::abs(int(SkColorGetG(a)) - int(SkColorGetG(b))),
                   std::abs(int(SkColorGetB(a)) - int(SkColorGetB(b)))});
}

TEST(PNGCodecTest, EncodeThenDecodeKeepsEveryPixel) {
  SkBitmap bitmap;
  bitmap.allocN32Pixels(7, 5);
  // Each pixel gets its own colour, with red up to 180 and green up to 200, so swapped or shifted
  // pixels would show. Full opacity makes premultiplying lossless, which the exact comparison
  // below relies on.
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x)
      *bitmap.getAddr32(x, y) = SkPreMultiplyColor(SkColorSetARGB(255, x * 30, y * 50, 99));
  }
  const std::vector<uint8_t> png = EncodePng(bitmap);
  // A PNG signature is 8 bytes long; this also guards the indexing that follows.
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(0x89, png[0]);
  EXPECT_EQ('P', png[1]);

  SkBitmap decoded;
  ASSERT_TRUE(PNGCodec::Decode(png.data(), png.size(), &decoded));
  ASSERT_EQ(7, decoded.width());
  ASSERT_EQ(5, decoded.height());
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x)
      EXPECT_EQ(bitmap.getColor(x, y), decoded.getColor(x, y)) << x << "," << y;
  }
}

TEST(PNGCodecTest, RefusesDataThatIsNotPng) {
  // The third case is a correct PNG signature with nothing after it, so a decoder that checks only
  // the signature would fail here.
  const std::string cases[] = {"", "hello", std::string("\x89PNG\r\n\x1a\n", 8),
                               std::string(200, '\0')};
  for (const std::string& data : cases) {
    SkBitmap bitmap;
    EXPECT_FALSE(PNGCodec::Decode(reinterpret_cast<const unsigned char*>(data.data()), data.size(),
                                  &bitmap));
    // A refused decode must also leave the output bitmap null.
    EXPECT_TRUE(bitmap.isNull());
  }
}

TEST(PNGCodecTest, TruncatedPngIsRefused) {
  std::vector<uint8_t> png = EncodePng(TwoColorBitmap(40, 40, SK_ColorRED, SK_ColorBLUE));
  // The remaining half starts as a proper PNG but ends before its closing IEND chunk.
  png.resize(png.size() / 2);
  SkBitmap bitmap;
  EXPECT_FALSE(PNGCodec::Decode(png.data(), png.size(), &bitmap));
}

TEST(ImageTest, PngBytesDecodeOnConversion) {
  const std::vector<uint8_t> png = EncodePng(TwoColorBitmap(10, 6, SK_ColorRED, SK_ColorBLUE));
  const Image image = Image::CreateFrom1xPNGBytes(png.data(), png.size());
  ASSERT_FALSE(image.IsEmpty());
  const ImageSkia skia = image.AsImageSkia();
  EXPECT_EQ(10, skia.width());
  EXPECT_EQ(6, skia.height());
  ASSERT_EQ(1u, skia.image_reps().size());
  EXPECT_EQ(1.0f, skia.image_reps()[0].scale());
  EXPECT_EQ(SK_ColorRED, skia.bitmap()->getColor(0, 0));
  EXPECT_EQ(SK_ColorBLUE, skia.bitmap()->getColor(9, 5));
}

TEST(ImageTest, BytesThatAreNotPngConvertToTheRedErrorImage) {
  // Bytes that cannot be decoded still make a non-empty Image; the failure shows only on
  // conversion, as a 16 by 16 red picture. Having no bytes at all gives an empty Image instead.
  const unsigned char junk[] = {1, 2, 3, 4, 5};
  const Image image = Image::CreateFrom1xPNGBytes(junk, sizeof(junk));
  ASSERT_FALSE(image.IsEmpty());
  const ImageSkia skia = image.AsImageSkia();
  EXPECT_EQ(16, skia.width());
  EXPECT_EQ(16, skia.height());
  EXPECT_EQ(SK_ColorRED, skia.bitmap()->getColor(8, 8));
  EXPECT_TRUE(Image::CreateFrom1xPNGBytes(nullptr, 0).IsEmpty());
}

TEST(ImageOperationsTest, BestResizeTo24KeepsFlatColorsAndTheEdge) {
  // Covers shrinking, an unchanged size, enlarging from an odd width, unequal ratios on the two
  // axes, and a single pixel.
  struct Case {
    int width, height;
  } cases[] = {{256, 256}, {24, 24}, {7, 3}, {300, 40}, {1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const SkBitmap source = TwoColorBitmap(c.width, c.height, SK_ColorRED, SK_ColorBLUE);
    const ImageSkia image = ImageSkiaOperations::CreateResizedImage(
        ImageSkia::CreateFrom1xBitmap(source), skia::ImageOperations::RESIZE_BEST, Size(24, 24));
    ASSERT_EQ(Size(24, 24), image.size());
    const SkBitmap* out = image.bitmap();
    ASSERT_TRUE(out);
    ASSERT_EQ(24, out->width());
    if (c.width == 1) {
      // A single pixel falls in the right half: blue everywhere.
      EXPECT_LE(ChannelDistance(SK_ColorBLUE, out->getColor(12, 12)), 2);
      EXPECT_LE(ChannelDistance(SK_ColorBLUE, out->getColor(0, 0)), 2);
      continue;
    }
    // Far from the edge each half keeps its colour; at the edge they mix.
    EXPECT_LE(ChannelDistance(SK_ColorRED, out->getColor(2, 12)), 8);
    EXPECT_LE(ChannelDistance(SK_ColorBLUE, out->getColor(21, 12)), 8);
    // For even widths the colour edge falls exactly between output columns 11 and 12. For width 7
    // it lies at 3 * 24 / 7, about 10.3, still close enough that red drops and blue rises from one
    // column to the next.
    const SkColor edge_left = out->getColor(11, 12);
    const SkColor edge_right = out->getColor(12, 12);
    EXPECT_GT(SkColorGetR(edge_left), SkColorGetR(edge_right));
    EXPECT_LT(SkColorGetB(edge_left), SkColorGetB(edge_right));
  }
}

TEST(ImageOperationsTest, LanczosDownscaleAveragesFineDetail) {
  // One-pixel stripes of black and white shrink to mid grey, which a
  // nearest-neighbour resize would not give.
  SkBitmap stripes;
  stripes.allocN32Pixels(240, 240);
  for (int y = 0; y < 240; ++y) {
    // The colours go into storage without premultiplying, which changes nothing for opaque pixels.
    for (int x = 0; x < 240; ++x)
      *stripes.getAddr32(x, y) = (x % 2) ? SK_ColorWHITE : SK_ColorBLACK;
  }
  // The ratio is 10, so an output pixel spans five black and five white stripes, whose mean is
  // 127.5; the tolerance of 12 leaves room for the filter's uneven weights.
  const SkBitmap out =
      skia::ImageOperations::Resize(stripes, skia::ImageOperations::RESIZE_BEST, 24, 24);
  ASSERT_EQ(24, out.width());
  const SkColor middle = out.getColor(12, 12);
  EXPECT_NEAR(128, int(SkColorGetR(middle)), 12);
  EXPECT_EQ(255u, SkColorGetA(middle));
  // A null source must give a null result.
  EXPECT_TRUE(skia::ImageOperations::Resize(SkBitmap(), skia::ImageOperations::RESIZE_BEST, 24, 24)
                  .isNull());
}

TEST(ImageOperationsTest, TransparentPixelsStayValidAfterResize) {
  const SkBitmap source = TwoColorBitmap(64, 64, SK_ColorTRANSPARENT, SK_ColorWHITE);
  const SkBitmap out =
      skia::ImageOperations::Resize(source, skia::ImageOperations::RESIZE_BEST, 24, 24);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      // Reads the stored premultiplied value, because getColor divides by alpha and would hide a
      // colour larger than its alpha. Filter overshoot at the edge between transparent and white
      // is what could produce one.
      const uint32_t p = *out.getAddr32(x, y);
      const uint32_t a = p >> 24;
      EXPECT_LE((p >> 16) & 0xFF, a);
      EXPECT_LE(p & 0xFF, a);
    }
  }
  // A Lanczos-3 window reaches about 3 * 64 / 24 = 8 source pixels, far short of the white that
  // starts at column 32, so alpha is exactly 0.
  EXPECT_EQ(0u, SkColorGetA(out.getColor(0, 12)));
}

// Every file of the public PNG suite decodes or is refused; none crashes, and
// each decoded image resizes to 24 by 24. The suite's "x" files are broken
// on purpose and must be refused.
TEST(ImageTest, PngSuiteDecodesOrIsRefused) {
  const std::vector<test::PngSuiteFile> suite =
      test::ReadPngSuite(base::FilePath(VORN_SHARED_TESTDATA_DIR));
  if (suite.empty())
    GTEST_SKIP() << "PngSuite not present in " << VORN_SHARED_TESTDATA_DIR;
  int decoded = 0;
  int refused = 0;
  for (const test::PngSuiteFile& file : suite) {
    const std::string& name = file.name;
    const std::string& bytes = file.bytes;
    SCOPED_TRACE(name);
    SkBitmap bitmap;
    const bool ok = PNGCodec::Decode(reinterpret_cast<const unsigned char*>(bytes.data()),
                                     bytes.size(), &bitmap);
    // Only the "x" files have a required outcome; other files may be refused without failing the
    // test.
    if (name[0] == 'x') {
      EXPECT_FALSE(ok);
    }
    if (!ok) {
      ++refused;
      continue;
    }
    ++decoded;
    const ImageSkia resized = ImageSkiaOperations::CreateResizedImage(
        ImageSkia::CreateFrom1xBitmap(bitmap), skia::ImageOperations::RESIZE_BEST, Size(24, 24));
    EXPECT_EQ(Size(24, 24), resized.size());
  }
  // These lower bounds catch a codec that refuses, or accepts, nearly everything.
  EXPECT_GT(decoded, 150);
  EXPECT_GT(refused, 5);
}

}  // namespace
}  // namespace gfx
