// Copyright The Vorn Authors.

#include "base/strings/string_number_conversions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversions.h"

namespace base {

namespace {

// Converts numbers to text and back, and bytes to hex and back. Integer output goes through
// to_chars, while decimal and hex integer input share one digit loop, StringToIntImpl. Doubles are
// printed by rearranging the shortest scientific digits and parsed by from_chars behind a stricter
// check of the first characters. UTF-16 integers are parsed in place, but UTF-16 doubles are
// narrowed to ASCII first. The number parsers store a value even when they return false, so
// callers must look at the result.
template <typename T>
std::string IntToString(T value) {
  // The longest 64-bit values take 20 characters, sign included, so to_chars cannot run out of
  // room and its error code needs no check.
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  // to_chars writes no terminating zero; the end pointer gives the length.
  return std::string(buffer, result.ptr);
}

template <typename T>
std::u16string IntToString16(T value) {
  return ASCIIToUTF16(IntToString(value));
}

// Returns the value of |c| as a digit in |base|, or -1 if it is none. Letters count in either
// case: 'f' is 15 in base 16 and -1 in base 10.
template <typename Char>
int DigitValue(Char c, int base) {
  int v;
  if (c >= '0' && c <= '9')
    v = c - '0';
  else if (c >= 'a' && c <= 'z')
    v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'Z')
    v = c - 'A' + 10;
  else
    return -1;
  return v < base ? v : -1;
}

// Parses |input| in |base|, with the failure rules of the header: the value
// is written even when false is returned.
template <typename T, typename Char>
bool StringToIntImpl(std::basic_string_view<Char> input, int base, T* output) {
  bool valid = true;
  size_t i = 0;
  // Leading white space makes the result invalid, but parsing goes on.
  while (i < input.size() && IsAsciiWhitespace(input[i])) {
    // Only remembered here, so that " 42" still stores 42 before false is returned.
    valid = false;
    ++i;
  }
  bool negative = false;
  if (i < input.size() && input[i] == '-') {
    // Any '-' fails for an unsigned type, even "-0", and stores 0.
    if (!std::is_signed_v<T>) {
      *output = 0;
      return false;
    }
    negative = true;
    ++i;
  } else if (i < input.size() && input[i] == '+') {
    ++i;
  }
  // The prefix comes after the sign, so "-0x10" reads as -16. |i| never passes the end, so the
  // subtraction cannot wrap.
  if (base == 16 && input.size() - i >= 2 && input[i] == '0' &&
      (input[i + 1] == 'x' || input[i + 1] == 'X')) {
    i += 2;
  }
  T value = 0;
  // Reached with nothing left to parse: empty or blank input, a lone sign, or a bare "0x" in base
  // 16.
  if (i == input.size()) {
    *output = 0;
    return false;
  }
  const T max = std::numeric_limits<T>::max();
  const T min = std::numeric_limits<T>::min();
  for (; i < input.size(); ++i) {
    const int digit = DigitValue(input[i], base);
    // Keeps the prefix parsed so far: "4x2" stores 4 and fails.
    if (digit < 0) {
      *output = value;
      return false;
    }
    if (!negative) {
      // Tests before multiplying, so the arithmetic cannot overflow. For int at 214748364, digit 7
      // passes because the limit is 214748364, but digit 8 lowers the limit to 214748363 and the
      // result is clamped.
      if (value > (max - digit) / base) {
        *output = max;
        return false;
      }
      value = static_cast<T>(value * base + digit);
    } else {
      // Negative numbers are built downwards because the minimum has no positive counterpart. At
      // -214748364, digit 8 passes and gives -2147483648, while digit 9 clamps.
      if (value < (min + digit) / base) {
        *output = min;
        return false;
      }
      value = static_cast<T>(value * base - digit);
    }
  }
  *output = value;
  // Only leading white space can still make this false; the other failures have returned already.
  return valid;
}

template <typename T, typename Char>
bool StringToNumber(std::basic_string_view<Char> input, T* output) {
  return StringToIntImpl<T>(input, 10, output);
}

// Takes the shortest digits and the exponent apart, then picks one of four layouts by where the
// decimal point falls. NaN, the infinities and zero have fixed texts and leave early.
std::string DoubleToString(double value) {
  if (std::isnan(value))
    return "NaN";
  if (std::isinf(value))
    return value < 0 ? "-Infinity" : "Infinity";
  // Negative zero compares equal to zero, so its sign is dropped here.
  if (value == 0)
    return "0";

  // Shortest round-trip digits in scientific form: "d.ddde+XX".
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value,
                              std::chars_format::scientific);
  std::string_view sci(buffer, static_cast<size_t>(result.ptr - buffer));
  std::string out;
  if (sci.front() == '-') {
    out.push_back('-');
    sci.remove_prefix(1);
  }
  const size_t e_pos = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e_pos)) {
    if (c != '.')
      digits.push_back(c);
  }
  int exponent = 0;
  // from_chars accepts a '-' but not a '+', so a plus sign is stepped over.
  std::from_chars(sci.data() + e_pos + 1 + (sci[e_pos + 1] == '+' ? 1 : 0),
                  sci.data() + sci.size(), exponent);
  const int k = static_cast<int>(digits.size());
  // For 3072.9 the scientific text is "3.0729e+03", so the digits are "30729", k is 5 and n is 4.
  const int n = exponent + 1;  // The value is 0.digits * 10^n.
  // Whole numbers are padded with zeros: 1e20 has k = 1 and n = 21 and gets 20 of them. 1e21 has n
  // = 22 and falls through to exponent form.
  if (k <= n && n <= 21) {
    out += digits;
    out.append(static_cast<size_t>(n - k), '0');
  } else if (0 < n && n <= 21) {
    // The point falls inside the digits: "30729" with n = 4 becomes "3072.9".
    out += digits.substr(0, static_cast<size_t>(n));
    out.push_back('.');
    out += digits.substr(static_cast<size_t>(n));
  } else if (-6 < n && n <= 0) {
    // 1e-6 has n = -5, so five zeros follow the point. 1e-7 has n = -6 and takes the exponent
    // form.
    out += "0.";
    out.append(static_cast<size_t>(-n), '0');
    out += digits;
  } else {
    out.push_back(digits[0]);
    // A single digit gets no point, as in "5e-324".
    if (k > 1) {
      out.push_back('.');
      out += digits.substr(1);
    }
    out.push_back('e');
    out.push_back(n - 1 >= 0 ? '+' : '-');
    // Written without padding, so the exponent reads "-7" where to_chars gave "-07".
    out += IntToString(std::abs(n - 1));
  }
  return out;
}

bool StringToDoubleImpl(std::string_view input, double* output) {
  *output = 0;
  if (input.empty() || IsAsciiWhitespace(input.front()))
    return false;
  std::string_view number = input;
  bool negative = false;
  // The sign is taken off here because from_chars does not accept a leading '+'.
  if (number.front() == '+' || number.front() == '-') {
    negative = number.front() == '-';
    number.remove_prefix(1);
  }
  // Only decimal notation: digits, an optional fraction and exponent.
  if (number.empty() ||
      !(IsAsciiDigit(number.front()) || number.front() == '.')) {
    // Turns away "inf" and "nan", which from_chars would read, and a second sign as in "+-1".
    return false;
  }
  double value = 0;
  auto result = std::from_chars(number.data(), number.data() + number.size(),
                                value, std::chars_format::general);
  // A lone "." passes the check above but holds no digits and ends here.
  if (result.ec == std::errc::invalid_argument)
    return false;
  if (result.ec == std::errc::result_out_of_range) {
    // Underflow reads as zero; overflow is no number.
    return false;
  }
  *output = negative ? -value : value;
  // Unread characters make the result false, yet the value stays stored: "1 " gives 1.
  return result.ptr == number.data() + number.size();
}

template <typename T>
bool StringToNumber16(std::u16string_view input, T* output) {
  return StringToNumber<T>(input, output);
}

}  // namespace

std::string NumberToString(int value) {
  return IntToString(value);
}
std::u16string NumberToString16(int value) {
  return IntToString16(value);
}
std::string NumberToString(unsigned int value) {
  return IntToString(value);
}
std::u16string NumberToString16(unsigned int value) {
  return IntToString16(value);
}
std::string NumberToString(long value) {
  return IntToString(value);
}
std::u16string NumberToString16(long value) {
  return IntToString16(value);
}
std::string NumberToString(unsigned long value) {
  return IntToString(value);
}
std::u16string NumberToString16(unsigned long value) {
  return IntToString16(value);
}
std::string NumberToString(long long value) {
  return IntToString(value);
}
std::u16string NumberToString16(long long value) {
  return IntToString16(value);
}
std::string NumberToString(unsigned long long value) {
  return IntToString(value);
}
std::u16string NumberToString16(unsigned long long value) {
  return IntToString16(value);
}
std::string NumberToString(double value) {
  return DoubleToString(value);
}
std::u16string NumberToString16(double value) {
  return ASCIIToUTF16(DoubleToString(value));
}

bool StringToInt(std::string_view input, int* output) {
  return StringToNumber<int>(input, output);
}
bool StringToInt(std::u16string_view input, int* output) {
  return StringToNumber16<int>(input, output);
}
bool StringToUint(std::string_view input, unsigned* output) {
  return StringToNumber<unsigned>(input, output);
}
bool StringToUint(std::u16string_view input, unsigned* output) {
  return StringToNumber16<unsigned>(input, output);
}
bool StringToInt64(std::string_view input, int64_t* output) {
  return StringToNumber<int64_t>(input, output);
}
bool StringToInt64(std::u16string_view input, int64_t* output) {
  return StringToNumber16<int64_t>(input, output);
}
bool StringToUint64(std::string_view input, uint64_t* output) {
  return StringToNumber<uint64_t>(input, output);
}
bool StringToUint64(std::u16string_view input, uint64_t* output) {
  return StringToNumber16<uint64_t>(input, output);
}
bool StringToSizeT(std::string_view input, size_t* output) {
  return StringToNumber<size_t>(input, output);
}
bool StringToSizeT(std::u16string_view input, size_t* output) {
  return StringToNumber16<size_t>(input, output);
}

bool StringToDouble(std::string_view input, double* output) {
  return StringToDoubleImpl(input, output);
}
bool StringToDouble(std::u16string_view input, double* output) {
  // Text with any non-ASCII character is refused whole and stores 0, unlike trailing ASCII
  // characters, which leave the parsed prefix.
  if (!IsStringASCII(input)) {
    *output = 0;
    return false;
  }
  return StringToDoubleImpl(UTF16ToASCII(input), output);
}

std::string HexEncode(const void* bytes, size_t size) {
  static constexpr char kHexChars[] = "0123456789ABCDEF";
  // Unsigned bytes keep both table indexes within 0 to 15; 0xAB gives 10 and 11, so "AB".
  const uint8_t* data = static_cast<const uint8_t*>(bytes);
  std::string result;
  result.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    result.push_back(kHexChars[data[i] >> 4]);
    result.push_back(kHexChars[data[i] & 0xF]);
  }
  return result;
}

std::string HexEncode(std::span<const uint8_t> bytes) {
  return HexEncode(bytes.data(), bytes.size());
}

std::string HexEncode(std::string_view chars) {
  return HexEncode(chars.data(), chars.size());
}

// Reads a signed magnitude, not a bit pattern: "FFFFFFFF" clamps to 2147483647 and fails instead
// of giving -1.
bool HexStringToInt(std::string_view input, int* output) {
  return StringToIntImpl<int>(input, 16, output);
}

bool HexStringToUInt64(std::string_view input, uint64_t* output) {
  return StringToIntImpl<uint64_t>(input, 16, output);
}

namespace {

// Appends to |output| without clearing it. An odd length is refused before anything is added,
// while a bad digit leaves the bytes of the earlier pairs in place.
template <typename Container>
bool HexStringToByteContainer(std::string_view input, Container* output) {
  if (input.size() % 2 != 0)
    return false;
  for (size_t i = 0; i < input.size(); i += 2) {
    const int hi = DigitValue(input[i], 16);
    const int lo = DigitValue(input[i + 1], 16);
    if (hi < 0 || lo < 0)
      return false;
    // The first digit is the high half: "aB" gives 10 * 16 + 11 = 171.
    output->push_back(
        static_cast<typename Container::value_type>((hi << 4) | lo));
  }
  return true;
}

}  // namespace

bool HexStringToBytes(std::string_view input, std::vector<uint8_t>* output) {
  return HexStringToByteContainer(input, output);
}

bool HexStringToString(std::string_view input, std::string* output) {
  return HexStringToByteContainer(input, output);
}

}  // namespace base
