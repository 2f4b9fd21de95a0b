// Copyright The Vorn Authors.

#include "base/strings/utf_string_conversions.h"

#include "base/strings/utf_string_conversion_utils.h"

namespace base {

namespace {

// The loop's increment relies on ReadUnicodeCharacter leaving |i| on the last unit it read.
// Ill-formed input does not stop the conversion: U+FFFD is written, and only the return value
// tells. |output| is cleared first, so |src| must not point into it.
template <typename SrcChar, typename DestString>
bool ConvertUnicode(const SrcChar* src, size_t src_len, DestString* output) {
  output->clear();
  // Enough for UTF-8 to UTF-16, which never needs more units than bytes. The other way a unit can
  // take three bytes, so the string may still grow.
  output->reserve(src_len);
  bool success = true;
  for (size_t i = 0; i < src_len; ++i) {
    // A negative char becomes a huge unsigned value here, so bytes from 0x80 up fail the test
    // whether char is signed or not.
    if (static_cast<uint32_t>(src[i]) < 0x80) {
      output->push_back(static_cast<typename DestString::value_type>(src[i]));
      continue;
    }
    base_icu::UChar32 code_point;
    if (!ReadUnicodeCharacter(src, src_len, &i, &code_point))
      success = false;
    WriteUnicodeCharacter(code_point, output);
  }
  return success;
}

}  // namespace

bool UTF8ToUTF16(const char* src, size_t src_len, std::u16string* output) {
  return ConvertUnicode(src, src_len, output);
}

std::u16string UTF8ToUTF16(std::string_view utf8) {
  std::u16string result;
  ConvertUnicode(utf8.data(), utf8.size(), &result);
  return result;
}

bool UTF16ToUTF8(const char16_t* src, size_t src_len, std::string* output) {
  return ConvertUnicode(src, src_len, output);
}

std::string UTF16ToUTF8(std::u16string_view utf16) {
  std::string result;
  ConvertUnicode(utf16.data(), utf16.size(), &result);
  return result;
}

std::u16string ASCIIToUTF16(std::string_view ascii) {
  std::u16string result;
  result.reserve(ascii.size());
  for (char c : ascii)
    result.push_back(static_cast<unsigned char>(c));
  return result;
}

std::string UTF16ToASCII(std::u16string_view utf16) {
  std::string result;
  result.reserve(utf16.size());
  for (char16_t c : utf16)
    result.push_back(static_cast<char>(c));
  return result;
}

}  // namespace base
