// Copyright The Vorn Authors.
// Low-level reading and writing of code points in UTF-8 and UTF-16.

#ifndef BASE_STRINGS_UTF_STRING_CONVERSION_UTILS_H_
#define BASE_STRINGS_UTF_STRING_CONVERSION_UTILS_H_

#include <stddef.h>
#include <stdint.h>

#include <string>

namespace base_icu {
using UChar32 = int32_t;
}  // namespace base_icu

namespace base {

inline constexpr base_icu::UChar32 kUnicodeReplacementCharacter = 0xFFFD;

// A Unicode scalar value: in range and not a surrogate.
inline constexpr bool IsValidCodepoint(base_icu::UChar32 code_point) {
  return (code_point >= 0 && code_point < 0xD800) ||
         (code_point >= 0xE000 && code_point <= 0x10FFFF);
}

// A scalar value that is also not a noncharacter (U+FDD0..U+FDEF and the
// last two code points of every plane).
inline constexpr bool IsValidCharacter(base_icu::UChar32 code_point) {
  return IsValidCodepoint(code_point) &&
         !(code_point >= 0xFDD0 && code_point <= 0xFDEF) &&
         (code_point & 0xFFFE) != 0xFFFE;
}

// Reads the code point that starts at |*char_index|. On return |*char_index|
// names the last unit read, so that incrementing it moves to the next code
// point. An ill-formed sequence consumes its maximal valid prefix (at least
// one unit), sets |*code_point_out| to U+FFFD and returns false.
bool ReadUnicodeCharacter(const char* src,
                          size_t src_len,
                          size_t* char_index,
                          base_icu::UChar32* code_point_out);
bool ReadUnicodeCharacter(const char16_t* src,
                          size_t src_len,
                          size_t* char_index,
                          base_icu::UChar32* code_point_out);

// Appends |code_point| (which must be a valid code point; anything else is
// written as U+FFFD). Returns the number of units written.
size_t WriteUnicodeCharacter(base_icu::UChar32 code_point, std::string* output);
size_t WriteUnicodeCharacter(base_icu::UChar32 code_point,
                             std::u16string* output);

}  // namespace base

#endif  // BASE_STRINGS_UTF_STRING_CONVERSION_UTILS_H_
