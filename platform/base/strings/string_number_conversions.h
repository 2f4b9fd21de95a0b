// Copyright The Vorn Authors.
// Locale-independent conversions between numbers and strings.

#ifndef BASE_STRINGS_STRING_NUMBER_CONVERSIONS_H_
#define BASE_STRINGS_STRING_NUMBER_CONVERSIONS_H_

#include <stddef.h>
#include <stdint.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace base {

std::string NumberToString(int value);
std::u16string NumberToString16(int value);
std::string NumberToString(unsigned int value);
std::u16string NumberToString16(unsigned int value);
std::string NumberToString(long value);
std::u16string NumberToString16(long value);
std::string NumberToString(unsigned long value);
std::u16string NumberToString16(unsigned long value);
std::string NumberToString(long long value);
std::u16string NumberToString16(long long value);
std::string NumberToString(unsigned long long value);
std::u16string NumberToString16(unsigned long long value);
// The shortest text that reads back as |value|, written the way JavaScript
// writes numbers ("1e+21", "1e-7", "0.5", "NaN", "Infinity"; -0 is "0").
std::string NumberToString(double value);
std::u16string NumberToString16(double value);

// String to number. All of them return false when the input is not exactly
// a number: leading white space (the value is still parsed), trailing
// characters (the value of the valid prefix is stored), an empty input, or
// overflow (the result is clamped to the type's range). A leading '+' is
// accepted; '-' only for signed types.
bool StringToInt(std::string_view input, int* output);
bool StringToInt(std::u16string_view input, int* output);
bool StringToUint(std::string_view input, unsigned* output);
bool StringToUint(std::u16string_view input, unsigned* output);
bool StringToInt64(std::string_view input, int64_t* output);
bool StringToInt64(std::u16string_view input, int64_t* output);
bool StringToUint64(std::string_view input, uint64_t* output);
bool StringToUint64(std::u16string_view input, uint64_t* output);
bool StringToSizeT(std::string_view input, size_t* output);
bool StringToSizeT(std::u16string_view input, size_t* output);

// Decimal floating-point text. False for empty input, leading white space,
// trailing characters, or values out of double's range; "inf" and "nan" are
// not numbers here.
bool StringToDouble(std::string_view input, double* output);
bool StringToDouble(std::u16string_view input, double* output);

// Upper-case hex of the bytes, two digits each.
std::string HexEncode(const void* bytes, size_t size);
std::string HexEncode(std::span<const uint8_t> bytes);
std::string HexEncode(std::string_view chars);

// Hex text (without "0x" prefix handling beyond the platform's: an optional
// "0x"/"0X" is accepted) to a number, with the same failure rules as above.
bool HexStringToInt(std::string_view input, int* output);
bool HexStringToUInt64(std::string_view input, uint64_t* output);
// Pairs of hex digits to bytes; false (with the bytes parsed so far appended)
// on an odd length or a non-hex character.
bool HexStringToBytes(std::string_view input, std::vector<uint8_t>* output);
bool HexStringToString(std::string_view input, std::string* output);

}  // namespace base

#endif  // BASE_STRINGS_STRING_NUMBER_CONVERSIONS_H_
