#include "ui/gfx/codec/png_codec.h"

#include <png.h>
#include <string.h>

#include "third_party/skia/include/core/SkBitmap.h"

namespace gfx {

bool PNGCodec::Decode(const unsigned char* input, size_t input_size, SkBitmap* bitmap) {
  bitmap->reset();
  if (!input || input_size == 0)
    return false;

  png_image image;
  memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, input, input_size)) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_BGRA;
  SkBitmap decoded;
  if (image.width > 0x7FFFFFFF || image.height > 0x7FFFFFFF ||
      !decoded.tryAllocN32Pixels(static_cast<int>(image.width),
                                 static_cast<int>(image.height))) {
    png_image_free(&image);
    return false;
  }
  std::vector<png_byte> buffer(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, /*background=*/nullptr, buffer.data(),
                             /*row_stride=*/0, /*colormap=*/nullptr)) {
    png_image_free(&image);
    return false;
  }
  // 8-bit BGRA output is unpremultiplied; the bitmap holds premultiplied
  // pixels.
  const int width = decoded.width();
  for (int y = 0; y < decoded.height(); ++y) {
    const png_byte* row = buffer.data() + static_cast<size_t>(y) * width * 4;
    uint32_t* out = decoded.getAddr32(0, y);
    for (int x = 0; x < width; ++x) {
      const png_byte* px = row + x * 4;
      out[x] = SkPreMultiplyColor(SkColorSetARGB(px[3], px[2], px[1], px[0]));
    }
  }
  png_image_free(&image);
  *bitmap = decoded;
  return true;
}

std::optional<std::vector<uint8_t>> PNGCodec::EncodeBGRASkBitmap(const SkBitmap& input,
                                                                 bool discard_transparency) {
  if (input.drawsNothing())
    return std::nullopt;
  const int channels = discard_transparency ? 3 : 4;
  const int width = input.width();
  std::vector<png_byte> buffer(static_cast<size_t>(width) * input.height() * channels);
  for (int y = 0; y < input.height(); ++y) {
    png_byte* row = buffer.data() + static_cast<size_t>(y) * width * channels;
    for (int x = 0; x < width; ++x) {
      const SkColor c = input.getColor(x, y);
      png_byte* px = row + x * channels;
      px[0] = static_cast<png_byte>(SkColorGetB(c));
      px[1] = static_cast<png_byte>(SkColorGetG(c));
      px[2] = static_cast<png_byte>(SkColorGetR(c));
      if (channels == 4)
        px[3] = static_cast<png_byte>(SkColorGetA(c));
    }
  }

  png_image image;
  memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(input.height());
  image.format = discard_transparency ? PNG_FORMAT_BGR : PNG_FORMAT_BGRA;

  png_alloc_size_t size = 0;
  if (!png_image_write_get_memory_size(image, size, /*convert_to_8_bit=*/0, buffer.data(),
                                       /*row_stride=*/0, /*colormap=*/nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  std::vector<uint8_t> output(size);
  if (!png_image_write_to_memory(&image, output.data(), &size, 0, buffer.data(), 0,
                                 nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  output.resize(size);
  png_image_free(&image);
  return output;
}

}  // namespace gfx
