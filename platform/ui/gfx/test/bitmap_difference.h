#ifndef UI_GFX_TEST_BITMAP_DIFFERENCE_H_
#define UI_GFX_TEST_BITMAP_DIFFERENCE_H_

class SkBitmap;

namespace gfx::test {

// The largest difference of one channel between the stored (premultiplied)
// pixels of |a| and |b|, which must have the same size.
int LargestChannelDifference(const SkBitmap& a, const SkBitmap& b);

}  // namespace gfx::test

#endif  // UI_GFX_TEST_BITMAP_DIFFERENCE_H_
