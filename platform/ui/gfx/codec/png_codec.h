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

  // The most pixels a decode accepts: 2048 by 2048 (4 megapixels), far above
  // any icon, so no stored image can hold the UI thread for long.
  static constexpr uint64_t kMaxDecodedPixels = uint64_t{2048} * 2048;

  // Decodes PNG data into a premultiplied 32-bit bitmap. Returns false, with
  // |bitmap| reset, for data that libpng refuses (truncated, bad CRC of a
  // critical chunk, bad header) or whose header declares more than
  // kMaxDecodedPixels; the size is checked before any pixel is inflated.
  static bool Decode(const unsigned char* input, size_t input_size, SkBitmap* bitmap);

  // Encodes a 32-bit bitmap as an 8-bit RGBA PNG (RGB when
  // |discard_transparency|). Returns nothing when the bitmap is empty or
  // libpng fails.
  static std::optional<std::vector<uint8_t>> EncodeBGRASkBitmap(const SkBitmap& input,
                                                                bool discard_transparency);
};

}  // namespace gfx

#endif  // UI_GFX_CODEC_PNG_CODEC_H_
