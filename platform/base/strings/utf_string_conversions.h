// Copyright The Vorn Authors.
// Conversions between UTF-8, UTF-16 and ASCII. Ill-formed input becomes
// U+FFFD (one per maximal ill-formed subsequence); the bool forms report it.

#ifndef BASE_STRINGS_UTF_STRING_CONVERSIONS_H_
#define BASE_STRINGS_UTF_STRING_CONVERSIONS_H_

#include <stddef.h>

#include <string>
#include <string_view>

namespace base {

bool UTF8ToUTF16(const char* src, size_t src_len, std::u16string* output);
std::u16string UTF8ToUTF16(std::string_view utf8);
bool UTF16ToUTF8(const char16_t* src, size_t src_len, std::string* output);
std::string UTF16ToUTF8(std::u16string_view utf16);

// |ascii| must hold ASCII only; other bytes are carried over as the code
// unit of the same value.
std::u16string ASCIIToUTF16(std::string_view ascii);
// |utf16| must hold ASCII only; other units are truncated to a byte.
std::string UTF16ToASCII(std::u16string_view utf16);

}  // namespace base

#endif  // BASE_STRINGS_UTF_STRING_CONVERSIONS_H_
