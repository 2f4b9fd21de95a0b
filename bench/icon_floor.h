// The floor of an app icon, written bare with libpng and OpenSSL and no
// code of the project: base64 to bytes, libpng's row reader to premultiplied
// 32-bit pixels, and a hand-written two-pass Lanczos-3 (horizontal, then
// vertical) to the button's size. Shared by the benchmarks in this folder.

#ifndef BENCH_ICON_FLOOR_H_
#define BENCH_ICON_FLOOR_H_

#include <openssl/evp.h>
#include <png.h>
#include <setjmp.h>
#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace icon_floor {

// Base64 to bytes; false for text that is not base64.
inline bool DecodeBase64(std::string_view text, std::string* out) {
  if (text.size() % 4 != 0)
    return false;
  // EVP_DecodeBlock writes three bytes for each four characters, padding included, so the buffer
  // has to be at full size before the call.
  out->resize(text.size() / 4 * 3);
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out->data()),
                                reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()));
  if (n < 0)
    return false;
  // The returned count includes the zero bytes that stand for '='. Eight characters ending in "=="
  // decode to 6, and dropping 2 leaves the 4 real bytes.
  size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
    ++padding;
  out->resize(static_cast<size_t>(n) - padding);
  return true;
}

// Scales each colour by alpha with rounding, in place: colour 200 at alpha 128 gives (25600 + 127)
// / 255 = 100. Opaque pixels are skipped because the scaling would not change them.
inline void Premultiply(uint32_t* p, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    const uint32_t a = p[i] >> 24;
    if (a == 255)
      continue;
    auto mul = [a](uint32_t v) { return (v * a + 127) / 255; };
    p[i] = (a << 24) | (mul((p[i] >> 16) & 0xFF) << 16) | (mul((p[i] >> 8) & 0xFF) << 8) |
           mul(p[i] & 0xFF);
  }
}

struct Reader {
  std::string_view data;
  size_t offset;
};

// libpng's read callback. The offset never passes the end of the data, so the subtraction cannot
// wrap. A short read ends in png_error, which does not return here but jumps to the setjmp in
// ReadRows.
inline void Read(png_structp png, png_bytep out, size_t length) {
  auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
  if (length > reader->data.size() - reader->offset)
    png_error(png, "truncated");
  memcpy(out, reader->data.data() + reader->offset, length);
  reader->offset += length;
}
// libpng requires that an error handler does not return, hence the jump.
inline void Quiet(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
inline void QuietWarning(png_structp, png_const_charp) {}

// Lives in RowDecode's frame, outside ReadRows, so a longjmp into ReadRows skips no vector
// destructor and the sizes read so far survive it.
struct RowState {
  Reader reader;
  std::vector<uint32_t>* out;
  std::vector<png_bytep> rows;
  png_uint_32 width;
  png_uint_32 height;
};

// Keep objects with destructors out of this function: an error in any libpng call below comes back
// through setjmp and returns false.
inline bool ReadRows(png_structp png, png_infop info, RowState* state) {
  if (setjmp(png_jmpbuf(png)))
    return false;
  png_set_read_fn(png, &state->reader, Read);
  png_read_info(png, info);
  const png_uint_32 width = state->width = png_get_image_width(png, info);
  const png_uint_32 height = state->height = png_get_image_height(png, info);
  const int color_type = png_get_color_type(png, info);
  png_set_expand(png);
  // Palette images carry the colour bit too, so this catches gray images only; png_set_expand
  // already turns palettes into RGB.
  if ((color_type & PNG_COLOR_MASK_COLOR) == 0)
    png_set_gray_to_rgb(png);
  // Colour stays unmultiplied by alpha here, which is why RowDecode calls Premultiply afterwards.
  png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
  if (png_get_bit_depth(png, info) == 16)
    png_set_scale_16(png);
  // Every pixel must end up four bytes wide to fill a uint32_t. Transparency from a tRNS chunk
  // already becomes alpha through png_set_expand, so opaque alpha is added only when there is
  // neither.
  if ((color_type & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(png, info, PNG_INFO_tRNS))
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  // Blue, green, red, alpha in memory reads as alpha in the top byte on a little-endian machine,
  // the layout that Premultiply and the resize shift by.
  png_set_bgr(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  // The row pointers below point into this buffer, so it must not be resized again before the
  // image is read.
  state->out->resize(static_cast<size_t>(width) * height);
  state->rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y)
    state->rows[y] = reinterpret_cast<png_bytep>(state->out->data() + y * width);
  png_read_image(png, state->rows.data());
  png_read_end(png, nullptr);
  return true;
}

inline bool RowDecode(std::string_view data,
                      std::vector<uint32_t>* out,
                      png_uint_32* width,
                      png_uint_32* height) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Quiet, QuietWarning);
  png_infop info = png_create_info_struct(png);
  RowState state{{data, 0}, out, {}, 0, 0};
  const bool ok = ReadRows(png, info, &state);
  // Reached after an error as well, since ReadRows turns the jump into an ordinary return.
  png_destroy_read_struct(&png, &info, nullptr);
  if (ok)
    Premultiply(out->data(), out->size());
  *width = state.width;
  *height = state.height;
  return ok;
}

// Holds the four channels of one pixel, so one multiply or add handles them all.
typedef float Float4 __attribute__((vector_size(16)));

inline double Lanczos3(double x) {
  if (x == 0.0)
    return 1.0;
  // The kernel ends at 3 and dips below zero inside: at 1.5 it is about -0.135. Resized values can
  // therefore leave the 0 to 255 range.
  if (std::fabs(x) >= 3.0)
    return 0.0;
  const double p = std::numbers::pi * x;
  return 3.0 * std::sin(p) * std::sin(p / 3.0) / (p * p);
}

// One axis's taps: output i reads |taps| source pixels from index[i * taps]
// (already clamped to the edge) with weight[i * taps].
struct Taps {
  int taps = 0;
  std::vector<int> index;
  std::vector<float> weight;
};

inline Taps MakeTaps(int src, int dst) {
  Taps t;
  const double scale = static_cast<double>(src) / dst;
  // Shrinking widens the kernel to cover all source pixels; enlarging keeps it at its natural
  // width. From 256 to 24 the stretch is 10.67, giving 64 + 1 = 65 taps, the extra one because the
  // window rarely starts on a pixel boundary.
  const double stretch = std::max(scale, 1.0);
  t.taps = static_cast<int>(std::ceil(6.0 * stretch)) + 1;
  std::vector<double> w(t.taps);
  for (int i = 0; i < dst; ++i) {
    const double centre = (i + 0.5) * scale;
    // May be negative: for output 0 of 256 to 24 the centre is 5.33 and the first tap is -27,
    // which the clamp below turns into pixel 0.
    const int first = static_cast<int>(std::floor(centre - 3.0 * stretch));
    double total = 0;
    for (int k = 0; k < t.taps; ++k) {
      w[k] = Lanczos3((first + k + 0.5 - centre) / stretch);
      total += w[k];
      t.index.push_back(std::clamp(first + k, 0, src - 1));
    }
    // Dividing by the total makes the weights sum to 1, so a flat colour keeps its value.
    for (int k = 0; k < t.taps; ++k)
      t.weight.push_back(static_cast<float>(w[k] / total));
  }
  return t;
}

// Rounds to nearest and limits the result before the cast, because converting an out-of-range
// float to an integer is undefined.
inline uint32_t Clip(float v) {
  const float r = std::floor(v + 0.5f);
  return r <= 0 ? 0u : r >= 255 ? 255u : static_cast<uint32_t>(r);
}

// Horizontal then vertical, in float between the passes.
inline void TwoPassLanczos3(const uint32_t* src,
                            int width,
                            int height,
                            uint32_t* dst,
                            int dest_width,
                            int dest_height) {
  const Taps h = MakeTaps(width, dest_width);
  const Taps v = MakeTaps(height, dest_height);
  std::vector<Float4> row(width);
  std::vector<Float4> middle(static_cast<size_t>(dest_width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t p = src[y * width + x];
      row[x] =
          Float4{float(p & 0xFF), float((p >> 8) & 0xFF), float((p >> 16) & 0xFF), float(p >> 24)};
    }
    for (int x = 0; x < dest_width; ++x) {
      Float4 sum = {0, 0, 0, 0};
      const float* w = h.weight.data() + x * h.taps;
      const int* index = h.index.data() + x * h.taps;
      for (int k = 0; k < h.taps; ++k)
        sum += w[k] * row[index[k]];
      middle[static_cast<size_t>(y) * dest_width + x] = sum;
    }
  }
  std::vector<Float4> sums(dest_width);
  for (int y = 0; y < dest_height; ++y) {
    // Whole rows are accumulated tap by tap, which walks the middle image along memory instead of
    // down its columns.
    std::fill(sums.begin(), sums.end(), Float4{0, 0, 0, 0});
    for (int k = 0; k < v.taps; ++k) {
      const float w = v.weight[y * v.taps + k];
      const Float4* in = middle.data() + static_cast<size_t>(v.index[y * v.taps + k]) * dest_width;
      for (int x = 0; x < dest_width; ++x)
        sums[x] += w * in[x];
    }
    for (int x = 0; x < dest_width; ++x) {
      // Premultiplied colour may not exceed alpha, but the negative weights can push it over, so
      // each channel is capped: red 103 at alpha 100 is stored as 100.
      const uint32_t a = Clip(sums[x][3]);
      dst[y * dest_width + x] = (a << 24) | (std::min(Clip(sums[x][2]), a) << 16) |
                                (std::min(Clip(sums[x][1]), a) << 8) |
                                std::min(Clip(sums[x][0]), a);
    }
  }
}

// The whole floor of one icon given as the rail stores it (base64 of PNG).
inline bool IconFromBase64(std::string_view base64,
                           std::string* bytes,
                           std::vector<uint32_t>* pixels,
                           uint32_t* icon,
                           int side) {
  // The text must come without its data URL prefix. The caller's buffers keep their capacity from
  // one icon to the next, and icon needs room for side * side pixels.
  if (!DecodeBase64(base64, bytes))
    return false;
  png_uint_32 width = 0, height = 0;
  if (!RowDecode(*bytes, pixels, &width, &height))
    return false;
  TwoPassLanczos3(pixels->data(), static_cast<int>(width), static_cast<int>(height), icon, side,
                  side);
  return true;
}

}  // namespace icon_floor

#endif  // BENCH_ICON_FLOOR_H_
