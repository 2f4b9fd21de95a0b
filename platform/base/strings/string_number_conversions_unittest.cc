// Copyright The Vorn Authors.

#include "base/strings/string_number_conversions.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace base {
namespace {

// Pins the number conversions at their edges: the limits of the integer types, the sizes at which
// doubles switch to exponent form, and the values left behind by failed parses. Table rows drive
// the double and parsing tests, and the last test covers hex in both directions.
TEST(StringNumberConversionsTest, IntegersToString) {
  EXPECT_EQ("0", NumberToString(0));
  // The minimum has no positive int counterpart, so printing must not depend on negating it.
  EXPECT_EQ("-2147483648", NumberToString(std::numeric_limits<int>::min()));
  // int64_t may be long or long long depending on the platform; there is an overload for each.
  EXPECT_EQ("9223372036854775807",
            NumberToString(std::numeric_limits<int64_t>::max()));
  EXPECT_EQ("18446744073709551615",
            NumberToString(std::numeric_limits<uint64_t>::max()));
  EXPECT_EQ(u"-42", NumberToString16(-42));
}

// The rows sit on both sides of each layout switch: 1e20 against 1e21, and 1e-6 against 1e-7. The
// others cover the shortest digits, the extremes of double and the special values.
TEST(StringNumberConversionsTest, DoubleToString) {
  struct {
    double value;
    const char* text;
  } kCases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {1.0, "1"},
      {-1.5, "-1.5"},
      {0.1, "0.1"},
      {3072.9, "3072.9"},
      {1e21, "1e+21"},
      {1e20, "100000000000000000000"},
      {123456789012345680000.0, "123456789012345680000"},
      {1e-6, "0.000001"},
      {1e-7, "1e-7"},
      {1.5e-7, "1.5e-7"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {5e-324, "5e-324"},
      {1700000000000.25, "1700000000000.25"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
      {std::nan(""), "NaN"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(c.text, NumberToString(c.value)) << c.text;
  }
}

TEST(StringNumberConversionsTest, StringToInt) {
  struct {
    const char* input;
    int output;
    bool success;
  } kCases[] = {
      {"0", 0, true},
      {"42", 42, true},
      {"+42", 42, true},
      {"-42", -42, true},
      {"2147483647", 2147483647, true},
      {"-2147483648", std::numeric_limits<int>::min(), true},
      {"2147483648", 2147483647, false},
      {"-2147483649", std::numeric_limits<int>::min(), false},
      {" 42", 42, false},
      {"42 ", 42, false},
      {"4x2", 4, false},
      {"", 0, false},
      {"-", 0, false},
      {"0x10", 0, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.input);
    // No row expects 12345, so a parse that left |out| untouched would be noticed, also on
    // failure.
    int out = 12345;
    EXPECT_EQ(c.success, StringToInt(c.input, &out));
    EXPECT_EQ(c.output, out);
    // The inputs are ASCII, so widening them character by character gives the same text in UTF-16.
    std::u16string wide(c.input, c.input + strlen(c.input));
    out = 12345;
    EXPECT_EQ(c.success, StringToInt(wide, &out));
    EXPECT_EQ(c.output, out);
  }
  int64_t big = 0;
  EXPECT_TRUE(StringToInt64("-9223372036854775808", &big));
  EXPECT_EQ(std::numeric_limits<int64_t>::min(), big);
  // One past the maximum must fail and still store the maximum.
  EXPECT_FALSE(StringToInt64("9223372036854775808", &big));
  EXPECT_EQ(std::numeric_limits<int64_t>::max(), big);
  uint64_t ubig = 0;
  // An unsigned type refuses the minus sign itself, whatever digits follow.
  EXPECT_FALSE(StringToUint64("-1", &ubig));
  EXPECT_TRUE(StringToUint64("18446744073709551615", &ubig));
  EXPECT_EQ(std::numeric_limits<uint64_t>::max(), ubig);
}

TEST(StringNumberConversionsTest, StringToDouble) {
  struct {
    const char* input;
    double output;
    bool success;
  } kCases[] = {
      {"0", 0, true},       {"3072.9", 3072.9, true}, {"-1e3", -1000, true},
      {"+.5", 0.5, true},   {" 1", 0, false},         {"1 ", 1, false},
      {"", 0, false},       {"inf", 0, false},        {"nan", 0, false},
      {"1e400", 0, false},  {"0x10", 0, false},       {"abc", 0, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.input);
    double out = -99;
    EXPECT_EQ(c.success, StringToDouble(c.input, &out));
    // For failing rows only the return value is checked; their output column is not compared.
    if (c.success) {
      EXPECT_DOUBLE_EQ(c.output, out);
    }
  }
}

TEST(StringNumberConversionsTest, Hex) {
  const uint8_t bytes[] = {0x00, 0x01, 0xAB, 0xFF};
  EXPECT_EQ("0001ABFF", HexEncode(bytes, sizeof(bytes)));
  EXPECT_EQ("0001ABFF", HexEncode(std::span<const uint8_t>(bytes)));
  EXPECT_EQ("766F726E", HexEncode(std::string_view("vorn")));
  // A null pointer is fine with size 0, since no byte is read.
  EXPECT_EQ("", HexEncode(nullptr, 0));
  int value = 0;
  // The prefix is skipped, then 1 * 16 + 15 = 31.
  EXPECT_TRUE(HexStringToInt("0x1F", &value));
  EXPECT_EQ(31, value);
  // 'G' would be digit 16, one more than base 16 allows.
  EXPECT_FALSE(HexStringToInt("1G", &value));
  std::vector<uint8_t> decoded;
  EXPECT_TRUE(HexStringToBytes("0001abFF", &decoded));
  EXPECT_EQ(std::vector<uint8_t>({0x00, 0x01, 0xAB, 0xFF}), decoded);
  // Decoding appends, so the bytes of the previous call have to go first.
  decoded.clear();
  // Three digits cannot form whole bytes.
  EXPECT_FALSE(HexStringToBytes("abc", &decoded));
  std::string text;
  EXPECT_TRUE(HexStringToString("766f726e", &text));
  EXPECT_EQ("vorn", text);
}

}  // namespace
}  // namespace base
