#include "ui/gfx/codec/png_codec.h"

#include <png.h>
#include <string.h>
#include <zlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "third_party/skia/include/core/SkBitmap.h"
#include "ui/gfx/image/image.h"
#include "ui/gfx/image/image_skia.h"
#include "ui/gfx/test/bitmap_difference.h"
#include "ui/gfx/test/png_suite.h"

namespace gfx {
namespace {

// The reference decode: libpng's simplified reader to 8-bit BGRA, then
// premultiplied. The row decoder must give the same pixels.
bool SimplifiedDecode(const std::string& data, SkBitmap* bitmap) {
  png_image image;
  memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_BGRA;
  if (!bitmap->tryAllocN32Pixels(static_cast<int>(image.width), static_cast<int>(image.height))) {
    png_image_free(&image);
    return false;
  }
  std::vector<png_byte> buffer(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) {
    png_image_free(&image);
    bitmap->reset();
    return false;
  }
  for (int y = 0; y < bitmap->height(); ++y) {
    for (int x = 0; x < bitmap->width(); ++x) {
      const png_byte* px = buffer.data() + (static_cast<size_t>(y) * bitmap->width() + x) * 4;
      *bitmap->getAddr32(x, y) = SkPreMultiplyColor(SkColorSetARGB(px[3], px[2], px[1], px[0]));
    }
  }
  png_image_free(&image);
  return true;
}

bool Decode(const std::string& data, SkBitmap* bitmap) {
  return PNGCodec::Decode(reinterpret_cast<const unsigned char*>(data.data()), data.size(), bitmap);
}

// The simplified reader garbles 16-bit interlaced images: its pixels for
// basi0g16.png differ by up to 172 from its own for basn0g16.png, the same
// picture stored without interlacing. For those files the reference is the
// non-interlaced twin of the suite (basiXXXX -> basnXXXX, bgaiXXXX ->
// basnXXXX).
bool IsSixteenBitInterlaced(const std::string& png) {
  // IHDR data starts at 16: width, height, bit depth (24), ..., interlace (28).
  return png.size() > 28 && png[24] == 16 && png[28] == 1;
}

std::string NonInterlacedTwin(const std::vector<test::PngSuiteFile>& suite, std::string name) {
  if (name.size() > 4 && name[3] == 'i') {
    name[3] = 'n';
    name.replace(0, 3, "bas");
  }
  for (const test::PngSuiteFile& file : suite) {
    if (file.name == name)
      return file.bytes;
  }
  return std::string();
}

// Every suite file, gamma, 16-bit, palette, grey, interlaced and broken
// ones alike, gets the simplified reader's answer: refused by both, or the
// same size with every channel within 1/255.
TEST(PNGCodecTest, PngSuiteMatchesTheSimplifiedReader) {
  const std::vector<test::PngSuiteFile> suite =
      test::ReadPngSuite(base::FilePath(VORN_SHARED_TESTDATA_DIR));
  if (suite.empty())
    GTEST_SKIP() << "PngSuite not present in " << VORN_SHARED_TESTDATA_DIR;
  int decoded = 0;
  for (const test::PngSuiteFile& file : suite) {
    const std::string& bytes = file.bytes;
    SCOPED_TRACE(file.name);
    SkBitmap rows;
    SkBitmap reference;
    const bool ok = Decode(bytes, &rows);
    std::string reference_bytes = bytes;
    if (IsSixteenBitInterlaced(bytes)) {
      reference_bytes = NonInterlacedTwin(suite, file.name);
      ASSERT_FALSE(reference_bytes.empty()) << "no non-interlaced twin";
    }
    ASSERT_EQ(SimplifiedDecode(reference_bytes, &reference), ok);
    if (!ok) {
      EXPECT_TRUE(rows.isNull());
      continue;
    }
    ++decoded;
    ASSERT_EQ(reference.width(), rows.width());
    ASSERT_EQ(reference.height(), rows.height());
    EXPECT_LE(gfx::test::LargestChannelDifference(rows, reference), 1);
  }
  EXPECT_GT(decoded, 150);
}

// A PNG of |width| by |height| in one colour.
std::string FlatPng(int width, int height) {
  SkBitmap bitmap;
  bitmap.allocN32Pixels(width, height);
  bitmap.eraseColor(SK_ColorBLUE);
  auto png = PNGCodec::EncodeBGRASkBitmap(bitmap, /*discard_transparency=*/true);
  return png ? std::string(png->begin(), png->end()) : std::string();
}

// |png| with the header's size replaced (and its checksum redone), so the
// header claims a size the data does not hold.
std::string WithDeclaredSize(std::string png, uint32_t width, uint32_t height) {
  // Signature (8), IHDR length and type (8), then width and height.
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
  }
  const uLong crc =
      crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), /*type and data*/ 4 + 13);
  for (int i = 0; i < 4; ++i)
    png[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
  return png;
}

// A header over the pixel limit fails the decode, and the image
// conversion gives the same error image as bytes that are no PNG at all.
TEST(PNGCodecTest, HeaderOverThePixelLimitIsRefusedLikeBytesThatAreNotPng) {
  const std::string junk = "not a png";
  const ImageSkia junk_image =
      Image::CreateFrom1xPNGBytes(reinterpret_cast<const unsigned char*>(junk.data()), junk.size())
          .AsImageSkia();
  struct Case {
    std::string name;
    std::string png;
    bool decodes;
  } cases[] = {
      {"2048x2048, at the limit", FlatPng(2048, 2048), true},
      {"2049x2048, one column over", FlatPng(2049, 2048), false},
      {"1x4194305, one row over", WithDeclaredSize(FlatPng(1, 1), 1, 4194305), false},
      {"8000x8000 declared", WithDeclaredSize(FlatPng(1, 1), 8000, 8000), false},
      {"65535x65535 declared", WithDeclaredSize(FlatPng(1, 1), 65535, 65535), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.png.empty());
    SkBitmap bitmap;
    EXPECT_EQ(c.decodes, Decode(c.png, &bitmap));
    const ImageSkia image = Image::CreateFrom1xPNGBytes(
                                reinterpret_cast<const unsigned char*>(c.png.data()), c.png.size())
                                .AsImageSkia();
    if (c.decodes) {
      EXPECT_EQ(SK_ColorBLUE, bitmap.getColor(2047, 2047));
      continue;
    }
    EXPECT_TRUE(bitmap.isNull());
    ASSERT_EQ(junk_image.size(), image.size());
    EXPECT_EQ(junk_image.bitmap()->getColor(0, 0), image.bitmap()->getColor(0, 0));
  }
}

}  // namespace
}  // namespace gfx
