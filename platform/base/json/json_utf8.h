#ifndef BASE_JSON_JSON_UTF8_H_
#define BASE_JSON_JSON_UTF8_H_

#include <cstddef>
#include <string>
#include <string_view>

// Small UTF-8 helpers private to base's value and JSON code: the reader must
// reject (or replace) ill-formed text and the writer must never emit it.
namespace base::json_internal {

inline constexpr char32_t kReplacementCodePoint = 0xFFFD;

// Decodes the code point at `*index`. On success stores it, moves `*index`
// past it and returns true. On ill-formed input (overlong forms, surrogates,
// values above U+10FFFF, truncated or stray bytes) moves `*index` past the
// maximal ill-formed subpart, at least one byte, and returns false, so a
// caller that substitutes U+FFFD writes one replacement per broken sequence.
bool ReadUtf8CodePoint(std::string_view input, size_t* index, char32_t* code_point);

// True for a Unicode scalar value: not a surrogate, at most U+10FFFF.
bool IsValidCodePoint(char32_t code_point);

// Appends the UTF-8 form of a valid code point.
void AppendUtf8(char32_t code_point, std::string* output);

// Converts UTF-16 to UTF-8; unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view input);

}  // namespace base::json_internal

#endif  // BASE_JSON_JSON_UTF8_H_
