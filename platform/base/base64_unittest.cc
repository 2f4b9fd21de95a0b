/*
 * Checks encoding and both decoding policies against fixed vectors, binary data and malformed
 * text.
 */
#include "base/base64.h"

#include <string>

#include <gtest/gtest.h>

namespace base {
namespace {

struct Vector {
  const char* plain;
  const char* encoded;
};

// RFC 4648, section 10.
constexpr Vector kRfc4648Vectors[] = {
    {"", ""},          {"f", "Zg=="},         {"fo", "Zm8="},
    {"foo", "Zm9v"},   {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64Test, Rfc4648VectorsRoundTrip) {
  for (const Vector& v : kRfc4648Vectors) {
    SCOPED_TRACE(v.plain);
    EXPECT_EQ(v.encoded, Base64Encode(v.plain));
    // The old content shows that decoding replaces the output instead of appending to it.
    std::string decoded = "junk";
    ASSERT_TRUE(Base64Decode(v.encoded, &decoded));
    EXPECT_EQ(v.plain, decoded);
  }
}

TEST(Base64Test, BinaryBytesRoundTrip) {
  std::string all;
  for (int i = 0; i < 256; ++i)
    all.push_back(static_cast<char>(i));
  // Since 37 mod 3 is 1, the lengths 0, 37, 74 and so on go through all three sizes of last group.
  for (size_t len = 0; len <= all.size(); len += 37) {
    const std::string input = all.substr(0, len);
    std::string decoded;
    ASSERT_TRUE(Base64Decode(Base64Encode(input), &decoded));
    EXPECT_EQ(input, decoded);
  }
  // The symbols are 63, 62, 60 and 0; their 24 bits split into FF, EF and 00.
  const auto bytes = Base64Decode(std::string_view("/+8A"));
  ASSERT_TRUE(bytes);
  EXPECT_EQ((std::vector<uint8_t>{0xFF, 0xEF, 0x00}), *bytes);
}

TEST(Base64Test, StrictRefusesWhatEncodeNeverWrites) {
  const char* kBad[] = {
      "Zg",        // missing padding
      "Zg=",       // short padding
      "Z===",      // three padding characters
      "Zm 9v",     // white space
      "Zm9v\n",    // trailing newline
      "Zm=v",      // padding inside
      "Zm9v-_==",  // URL-safe alphabet
      "Zm9vYg==Zg==",  // padding in the middle
      "\xC3\xA9\xC3\xA9",  // non-ASCII
  };
  // Inputs whose length is not a multiple of four, such as "Zg" or "Zm 9v", fail on length alone;
  // the rest fail at the table lookup.
  for (const char* input : kBad) {
    SCOPED_TRACE(input);
    std::string decoded;
    EXPECT_FALSE(Base64Decode(input, &decoded));
    EXPECT_FALSE(Base64Decode(std::string_view(input)).has_value());
  }
}

TEST(Base64Test, ForgivingAcceptsWhiteSpaceAndMissingPadding) {
  std::string decoded;
  EXPECT_TRUE(Base64Decode(" Zm9v\nYg ", &decoded, Base64DecodePolicy::kForgiving));
  EXPECT_EQ("foob", decoded);
  EXPECT_TRUE(Base64Decode("Zm9vYmE", &decoded, Base64DecodePolicy::kForgiving));
  EXPECT_EQ("fooba", decoded);
  // Five symbols leave one over, which cannot make a byte under either policy.
  EXPECT_FALSE(Base64Decode("Zm9vY", &decoded, Base64DecodePolicy::kForgiving));
}

}  // namespace
}  // namespace base
