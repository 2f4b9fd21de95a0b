#include "ui/gfx/codec/png_codec.h"

#include <png.h>
#include <setjmp.h>
#include <string.h>

#include <bit>

#include "third_party/skia/include/core/SkBitmap.h"

namespace gfx {

namespace {

static_assert(std::endian::native == std::endian::little,
              "rows are decoded as B, G, R, A bytes, the memory order of 0xAARRGGBB");

struct MemoryReader {
  const unsigned char* data;
  size_t size;
  size_t offset;
};

void ReadFromMemory(png_structp png, png_bytep out, size_t length) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (length > reader->size - reader->offset)
    png_error(png, "truncated");
  memcpy(out, reader->data + reader->offset, length);
  reader->offset += length;
}

// Bad data is an ordinary result here: nothing is printed.
void OnPngError(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void OnPngWarning(png_structp, png_const_charp) {}

// What a decode owns while libpng may jump out of it. It lives in the
// caller's frame, so the jump skips no destructor.
struct DecodeState {
  MemoryReader reader;
  SkBitmap bitmap;
  std::vector<png_bytep> rows;
};

// Sets up libpng's row transforms to give 8-bit B, G, R, A rows with the
// same colour handling as libpng's simplified reader (file gamma to sRGB,
// 16-bit samples without a gAMA chunk taken as linear), then reads every
// row straight into the bitmap.
bool ReadPng(png_structp png, png_infop info, DecodeState* state) {
  if (setjmp(png_jmpbuf(png)))
    return false;
  png_set_benign_errors(png, 1);
  png_set_read_fn(png, &state->reader, ReadFromMemory);
  png_read_info(png, info);

  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  // Refused from the header alone, before a pixel is inflated.
  if (width == 0 || height == 0 ||
      static_cast<uint64_t>(width) * height > PNGCodec::kMaxDecodedPixels) {
    return false;
  }
  const int color_type = png_get_color_type(png, info);
  const int bit_depth = png_get_bit_depth(png, info);
  const bool has_alpha =
      (color_type & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;

  png_set_expand(png);
  if ((color_type & PNG_COLOR_MASK_COLOR) == 0)
    png_set_gray_to_rgb(png);
  // As the simplified reader does: the first call sets the gamma assumed for
  // a file that names none (linear for 16-bit samples, sRGB otherwise), the
  // second the output's, which is always sRGB.
  png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG,
                           bit_depth == 16 ? PNG_GAMMA_LINEAR : PNG_DEFAULT_sRGB);
  png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
  if (bit_depth == 16)
    png_set_scale_16(png);
  if (!has_alpha)
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_bgr(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4)
    return false;

  if (!state->bitmap.tryAllocN32Pixels(static_cast<int>(width), static_cast<int>(height)))
    return false;
  state->rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y)
    state->rows[y] = reinterpret_cast<png_bytep>(state->bitmap.getAddr32(0, static_cast<int>(y)));
  png_read_image(png, state->rows.data());
  png_read_end(png, nullptr);
  return true;
}

// Rows hold unpremultiplied colour; the bitmap holds premultiplied pixels.
void Premultiply(SkBitmap* bitmap) {
  uint32_t* pixel = bitmap->getAddr32(0, 0);
  uint32_t* const end = pixel + static_cast<size_t>(bitmap->width()) * bitmap->height();
  for (; pixel != end; ++pixel) {
    if ((*pixel >> 24) != 0xFF)
      *pixel = SkPreMultiplyColor(*pixel);
  }
}

}  // namespace

bool PNGCodec::Decode(const unsigned char* input, size_t input_size, SkBitmap* bitmap) {
  bitmap->reset();
  if (!input || input_size < 8 || png_sig_cmp(input, 0, 8) != 0)
    return false;
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
  if (!png)
    return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  DecodeState state{{input, input_size, 0}, SkBitmap(), {}};
  const bool ok = ReadPng(png, info, &state);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!ok)
    return false;
  Premultiply(&state.bitmap);
  *bitmap = state.bitmap;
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
  if (!png_image_write_to_memory(&image, output.data(), &size, 0, buffer.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  output.resize(size);
  png_image_free(&image);
  return output;
}

}  // namespace gfx
