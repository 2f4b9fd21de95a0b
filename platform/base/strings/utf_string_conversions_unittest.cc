// Copyright The Vorn Authors.

#include "base/strings/utf_string_conversions.h"

#include <string>

#include <gtest/gtest.h>

#include "base/strings/string_util.h"

namespace base {
namespace {

struct Utf8Case {
  const char* name;
  std::string utf8;
  std::u16string utf16;
  bool well_formed;
};

// The number of U+FFFD shows how much each failed read consumes. E2 82 is a valid prefix and gives
// one, while in ED A0 80 the A0 is already outside the range allowed after ED, so each of the
// three bytes gives its own. U+FFFF passes because the conversion refuses surrogates and
// out-of-range values, not noncharacters.
TEST(UTFStringConversionsTest, UTF8ToUTF16) {
  const Utf8Case kCases[] = {
      {"empty", "", u"", true},
      {"ascii", "chrome://settings/", u"chrome://settings/", true},
      {"two byte", "caf\xC3\xA9", u"caf\u00E9", true},
      {"three byte", "\xE2\x82\xAC", u"\u20AC", true},
      {"four byte", "\xF0\x9F\x98\x80", u"\U0001F600", true},
      {"stray continuation", "a\x80z", u"a\uFFFDz", false},
      {"truncated three byte keeps one replacement", "a\xE2\x82z",
       u"a\uFFFDz", false},
      {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD", false},
      {"surrogate encoded", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", false},
      {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD",
       false},
      {"truncated at end", "ok\xF0\x9F", u"ok\uFFFD", false},
      {"noncharacter passes", "\xEF\xBF\xBF", u"\uFFFF", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::u16string out;
    EXPECT_EQ(c.well_formed, UTF8ToUTF16(c.utf8.data(), c.utf8.size(), &out));
    EXPECT_EQ(c.utf16, out);
    // The form that returns a string has no way to report bad input but must yield the same text.
    EXPECT_EQ(c.utf16, UTF8ToUTF16(c.utf8));
  }
}

// A lone surrogate becomes EF BF BD, the UTF-8 form of U+FFFD, and the "x" after a lone lead must
// survive, since a failed pair consumes only the lead.
TEST(UTFStringConversionsTest, UTF16ToUTF8) {
  struct {
    const char* name;
    std::u16string utf16;
    std::string utf8;
    bool well_formed;
  } kCases[] = {
      {"ascii", u"vorn", "vorn", true},
      {"bmp", u"\u00E9\u20AC", "\xC3\xA9\xE2\x82\xAC", true},
      {"pair", u"\U0001F600", "\xF0\x9F\x98\x80", true},
      {"lone lead", std::u16string(1, char16_t{0xD800}) + u"x",
       "\xEF\xBF\xBDx", false},
      {"lone trail", std::u16string(1, char16_t{0xDC00}), "\xEF\xBF\xBD",
       false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string out;
    EXPECT_EQ(c.well_formed, UTF16ToUTF8(c.utf16.data(), c.utf16.size(), &out));
    EXPECT_EQ(c.utf8, out);
    EXPECT_EQ(c.utf8, UTF16ToUTF8(c.utf16));
  }
}

TEST(UTFStringConversionsTest, RoundTripAndASCII) {
  // Mixes one-, three- and four-byte characters, so the trip back covers both single units and a
  // surrogate pair.
  const std::string text = "x\xE2\x82\xAC\xF0\x9F\x98\x80y";
  EXPECT_EQ(text, UTF16ToUTF8(UTF8ToUTF16(text)));
  EXPECT_EQ(u"view-source:", ASCIIToUTF16("view-source:"));
  EXPECT_EQ("vorn://settings/", UTF16ToASCII(u"vorn://settings/"));
}

}  // namespace
}  // namespace base
