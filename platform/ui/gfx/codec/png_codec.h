#ifndef UI_GFX_CODEC_PNG_CODEC_H_
#define UI_GFX_CODEC_PNG_CODEC_H_

#include <stddef.h>
#include <stdint.h>

#include <optional>
#include <vector>

class SkBitmap;

namespace gfx {

// PNG decoding and encoding through libpng.
class PNGCodec {
 public:
  PNGCodec() = delete;

  // Decodes PNG data into a premultiplied 32-bit bitmap. Returns false, with
  // |bitmap| reset, for data that libpng refuses (truncated, bad CRC of a
  // critical chunk, bad header) or an image too large to hold.
  static bool Decode(const unsigned char* input, size_t input_size, SkBitmap* bitmap);

  // Encodes a 32-bit bitmap as an 8-bit RGBA PNG (RGB when
  // |discard_transparency|). Returns nothing when the bitmap is empty or
  // libpng fails.
  static std::optional<std::vector<uint8_t>> EncodeBGRASkBitmap(const SkBitmap& input,
                                                                bool discard_transparency);
};

}  // namespace gfx

#endif  // UI_GFX_CODEC_PNG_CODEC_H_
