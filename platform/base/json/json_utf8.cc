/*
 * Converts between UTF-8 bytes, UTF-16 units and code points. The decoder reads one code point at
 * a time and moves the caller's index even on failure, so a loop over a text always advances. The
 * UTF-16 converter joins surrogate pairs and passes each resulting code point to the UTF-8
 * encoder.
 */
#include "base/json/json_utf8.h"

namespace base::json_internal {

// `*index` must be below input.size(), as the lead byte is read unchecked. `*code_point` is
// written only on success.
bool ReadUtf8CodePoint(std::string_view input, size_t* index, char32_t* code_point) {
  size_t i = *index;
  const unsigned char lead = static_cast<unsigned char>(input[i]);
  if (lead < 0x80) {
    *code_point = lead;
    *index = i + 1;
    return true;
  }
  // Well-formed sequences (Unicode table 3-7): the second byte's range
  // depends on the lead byte; that is what excludes overlong forms,
  // surrogates and code points above U+10FFFF.
  int length;
  // For example, E0 80 fails because 80 is below A0, and ED A0 because A0 is above 9F.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  char32_t value;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
    if (lead == 0xE0)
      low = 0xA0;
    else if (lead == 0xED)
      high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
    if (lead == 0xF0)
      low = 0x90;
    else if (lead == 0xF4)
      high = 0x8F;
  } else {
    *index = i + 1;
    return false;
  }
  size_t next = i + 1;
  for (int k = 1; k < length; ++k) {
    if (next >= input.size()) {
      *index = next;
      return false;
    }
    const unsigned char byte = static_cast<unsigned char>(input[next]);
    // The offending byte stays unread, since it may begin the next character: after E2 82 a
    // closing quote is still seen.
    if (byte < low || byte > high) {
      *index = next;
      return false;
    }
    value = (value << 6) | (byte & 0x3F);
    ++next;
    // Only the second byte has a narrowed range.
    low = 0x80;
    high = 0xBF;
  }
  *index = next;
  *code_point = value;
  return true;
}

bool IsValidCodePoint(char32_t code_point) {
  return code_point < 0xD800 || (code_point > 0xDFFF && code_point <= 0x10FFFF);
}

// Does no validation; callers pass scalar values.
void AppendUtf8(char32_t code_point, std::string* output) {
  if (code_point < 0x80) {
    output->push_back(static_cast<char>(code_point));
  } else if (code_point < 0x800) {
    output->push_back(static_cast<char>(0xC0 | (code_point >> 6)));
    output->push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else if (code_point < 0x10000) {
    output->push_back(static_cast<char>(0xE0 | (code_point >> 12)));
    output->push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
    output->push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else {
    output->push_back(static_cast<char>(0xF0 | (code_point >> 18)));
    output->push_back(static_cast<char>(0x80 | ((code_point >> 12) & 0x3F)));
    output->push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
    output->push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  }
}

std::string Utf16ToUtf8(std::u16string_view input) {
  std::string output;
  output.reserve(input.size());
  for (size_t i = 0; i < input.size(); ++i) {
    char32_t unit = input[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < input.size() &&
        input[i + 1] >= 0xDC00 && input[i + 1] <= 0xDFFF) {
      char32_t low = input[++i];
      // D834 DD1E gives 0x10000 + 0xD000 + 0x11E = 0x1D11E.
      AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), &output);
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      AppendUtf8(kReplacementCodePoint, &output);
    } else {
      AppendUtf8(unit, &output);
    }
  }
  return output;
}

}  // namespace base::json_internal
