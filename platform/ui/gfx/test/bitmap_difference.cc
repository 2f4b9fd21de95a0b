/*
 * Scans two bitmaps of equal size and returns the widest gap found in a single 8-bit channel,
 * which is 0 when they match or have no pixels.
 */
#include "ui/gfx/test/bitmap_difference.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "base/check.h"
#include "third_party/skia/include/core/SkBitmap.h"

namespace gfx::test {

int LargestChannelDifference(const SkBitmap& a, const SkBitmap& b) {
  CHECK(a.width() == b.width() && a.height() == b.height());
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const uint32_t p = *a.getAddr32(x, y);
      const uint32_t q = *b.getAddr32(x, y);
      for (int shift = 0; shift < 32; shift += 8) {
        // Signed values keep the subtraction from wrapping: 10 against 12 gives 2.
        largest = std::max(largest, std::abs(static_cast<int>((p >> shift) & 0xFF) -
                                             static_cast<int>((q >> shift) & 0xFF)));
      }
    }
  }
  return largest;
}

}  // namespace gfx::test
