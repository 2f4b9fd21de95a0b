// Copyright The Vorn Authors.

#include "base/strings/utf_string_conversion_utils.h"

namespace base {

namespace {

constexpr bool InRange(uint8_t b, uint8_t lo, uint8_t hi) {
  return b >= lo && b <= hi;
}

}  // namespace

// Requires |*char_index| < |src_len|, since the lead byte is read without a check. The lead byte
// fixes the length and the top bits of the value, and each continuation byte then adds six bits.
// For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
bool ReadUnicodeCharacter(const char* src,
                          size_t src_len,
                          size_t* char_index,
                          base_icu::UChar32* code_point_out) {
  const size_t start = *char_index;
  const uint8_t lead = static_cast<uint8_t>(src[start]);
  if (lead < 0x80) {
    *code_point_out = lead;
    return true;
  }

  // Number of continuation bytes and the allowed range of the first one;
  // the narrower first ranges reject overlong forms, surrogates and values
  // above U+10FFFF.
  size_t trail_count = 0;
  uint8_t first_lo = 0x80;
  uint8_t first_hi = 0xBF;
  base_icu::UChar32 value = 0;
  // C0 and C1 could only start overlong forms, so the two-byte range begins at C2. Those two,
  // stray continuation bytes and F5 to FF reach the last branch, which leaves |*char_index| on the
  // bad byte so that one byte is consumed.
  if (InRange(lead, 0xC2, 0xDF)) {
    trail_count = 1;
    value = lead & 0x1F;
  } else if (InRange(lead, 0xE0, 0xEF)) {
    trail_count = 2;
    value = lead & 0x0F;
    if (lead == 0xE0)
      first_lo = 0xA0;
    else if (lead == 0xED)
      first_hi = 0x9F;
  } else if (InRange(lead, 0xF0, 0xF4)) {
    trail_count = 3;
    value = lead & 0x07;
    if (lead == 0xF0)
      first_lo = 0x90;
    else if (lead == 0xF4)
      first_hi = 0x8F;
  } else {
    *code_point_out = kUnicodeReplacementCharacter;
    return false;
  }

  size_t i = start + 1;
  for (size_t n = 0; n < trail_count; ++n, ++i) {
    const uint8_t lo = n == 0 ? first_lo : 0x80;
    const uint8_t hi = n == 0 ? first_hi : 0xBF;
    // The byte that fails is not consumed, because it may start a character of its own. In
    // "a\xE2\x82z" the read from index 1 fails at index 3 and leaves |*char_index| at 2, so the
    // caller's increment lands on 'z'.
    if (i >= src_len || !InRange(static_cast<uint8_t>(src[i]), lo, hi)) {
      // The valid prefix ends before |i|.
      *char_index = i - 1;
      *code_point_out = kUnicodeReplacementCharacter;
      return false;
    }
    value = (value << 6) | (static_cast<uint8_t>(src[i]) & 0x3F);
  }
  *char_index = i - 1;
  *code_point_out = value;
  return true;
}

// Also requires |*char_index| < |src_len|. The index moves only when a full surrogate pair is
// read. A lone surrogate consumes one unit, so the unit after it is read by itself next time.
bool ReadUnicodeCharacter(const char16_t* src,
                          size_t src_len,
                          size_t* char_index,
                          base_icu::UChar32* code_point_out) {
  const char16_t unit = src[*char_index];
  if (unit < 0xD800 || unit > 0xDFFF) {
    *code_point_out = unit;
    return true;
  }
  if (unit <= 0xDBFF && *char_index + 1 < src_len) {
    const char16_t trail = src[*char_index + 1];
    if (trail >= 0xDC00 && trail <= 0xDFFF) {
      *code_point_out =
          0x10000 + ((static_cast<base_icu::UChar32>(unit) - 0xD800) << 10) +
          (trail - 0xDC00);
      ++*char_index;
      return true;
    }
  }
  *code_point_out = kUnicodeReplacementCharacter;
  return false;
}

size_t WriteUnicodeCharacter(base_icu::UChar32 code_point,
                             std::string* output) {
  // Negative values are caught here too, so the cast to unsigned below cannot turn one into a
  // large code point.
  if (!IsValidCodepoint(code_point))
    code_point = kUnicodeReplacementCharacter;
  const uint32_t c = static_cast<uint32_t>(code_point);
  if (c < 0x80) {
    output->push_back(static_cast<char>(c));
    return 1;
  }
  // Two bytes carry 5 + 6 bits: U+00E9 gives 0xC0 | 0x03 and 0x80 | 0x29, that is C3 A9.
  if (c < 0x800) {
    output->push_back(static_cast<char>(0xC0 | (c >> 6)));
    output->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    return 2;
  }
  if (c < 0x10000) {
    output->push_back(static_cast<char>(0xE0 | (c >> 12)));
    output->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    output->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    return 3;
  }
  output->push_back(static_cast<char>(0xF0 | (c >> 18)));
  output->push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
  output->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
  output->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  return 4;
}

size_t WriteUnicodeCharacter(base_icu::UChar32 code_point,
                             std::u16string* output) {
  if (!IsValidCodepoint(code_point))
    code_point = kUnicodeReplacementCharacter;
  if (code_point < 0x10000) {
    output->push_back(static_cast<char16_t>(code_point));
    return 1;
  }
  // The 20 bits left after the subtraction are split into two halves of ten. U+1F600 leaves
  // 0xF600, whose halves 0x3D and 0x200 give D83D DE00.
  const uint32_t c = static_cast<uint32_t>(code_point) - 0x10000;
  output->push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
  output->push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
  return 2;
}

}  // namespace base
