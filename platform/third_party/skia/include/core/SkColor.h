/*
 * Packs, unpacks and converts 32-bit colours. SkColor and SkPMColor are both plain uint32_t
 * aliases, so the compiler does not catch a mix-up. SkPreMultiplyColor and SkUnPreMultiplyColor
 * cross between them, and 8-bit rounding can make the round trip lossy when alpha is low.
 */
#ifndef THIRD_PARTY_SKIA_INCLUDE_CORE_SKCOLOR_H_
#define THIRD_PARTY_SKIA_INCLUDE_CORE_SKCOLOR_H_

#include <stdint.h>

// An unpremultiplied colour, 0xAARRGGBB.
using SkColor = uint32_t;
using SkAlpha = uint8_t;
// A premultiplied colour in the same layout; this is what pixels hold.
using SkPMColor = uint32_t;

constexpr SkColor SkColorSetARGB(unsigned a, unsigned r, unsigned g, unsigned b) {
  // Masking keeps the low byte, so 256 becomes 0 instead of spilling into the next channel.
  return ((a & 0xFF) << 24) | ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
}
constexpr SkColor SkColorSetRGB(unsigned r, unsigned g, unsigned b) {
  return SkColorSetARGB(0xFF, r, g, b);
}
constexpr SkColor SkColorSetA(SkColor c, unsigned a) {
  return (c & 0x00FFFFFF) | ((a & 0xFF) << 24);
}
constexpr unsigned SkColorGetA(SkColor c) { return (c >> 24) & 0xFF; }
constexpr unsigned SkColorGetR(SkColor c) { return (c >> 16) & 0xFF; }
constexpr unsigned SkColorGetG(SkColor c) { return (c >> 8) & 0xFF; }
constexpr unsigned SkColorGetB(SkColor c) { return c & 0xFF; }

constexpr SkColor SK_ColorTRANSPARENT = 0x00000000;
constexpr SkColor SK_ColorBLACK = 0xFF000000;
constexpr SkColor SK_ColorWHITE = 0xFFFFFFFF;
constexpr SkColor SK_ColorRED = 0xFFFF0000;
constexpr SkColor SK_ColorGREEN = 0xFF00FF00;
constexpr SkColor SK_ColorBLUE = 0xFF0000FF;
constexpr SkColor SK_ColorMAGENTA = 0xFFFF00FF;

inline SkPMColor SkPreMultiplyColor(SkColor c) {
  const unsigned a = SkColorGetA(c);
  // Adding 127 rounds to nearest: 3 at alpha 128 gives (384 + 127) / 255 = 2, where plain division
  // gives 1.
  auto mul = [a](unsigned v) { return (v * a + 127) / 255; };
  return SkColorSetARGB(a, mul(SkColorGetR(c)), mul(SkColorGetG(c)), mul(SkColorGetB(c)));
}

inline SkColor SkUnPreMultiplyColor(SkPMColor c) {
  const unsigned a = SkColorGetA(c);
  // Zero alpha leaves no colour to recover and would divide by zero below.
  if (a == 0)
    return SK_ColorTRANSPARENT;
  // A resampler may leave a channel above alpha; clamp rather than wrap.
  auto div = [a](unsigned v) {
    // Going back, 2 at alpha 128 gives (510 + 64) / 128 = 4, not the original 3.
    const unsigned r = (v * 255 + a / 2) / a;
    return r > 255 ? 255u : r;
  };
  return SkColorSetARGB(a, div(SkColorGetR(c)), div(SkColorGetG(c)), div(SkColorGetB(c)));
}

#endif  // THIRD_PARTY_SKIA_INCLUDE_CORE_SKCOLOR_H_
