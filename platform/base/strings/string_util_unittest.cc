// Copyright The Vorn Authors.

#include "base/strings/string_util.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace base {
namespace {

// Checks the ASCII and UTF-16 string helpers against literal expected results, with one test for
// each group of related helpers. The two table-driven tests send each row through more than one
// overload, so the forms have to agree on the same input. Inputs with non-ASCII characters pin
// down where the ASCII-only helpers stop and the Unicode-aware ones begin. The tests share no
// state and can run in any order.
TEST(StringUtilTest, CaseConversionTouchesASCIIOnly) {
  EXPECT_EQ("vorn://settings", ToLowerASCII("VORN://Settings"));
  EXPECT_EQ(u"\u00E9T\u00E9", ToUpperASCII(std::u16string_view(u"\u00E9t\u00E9")));
  EXPECT_EQ('a', ToLowerASCII('A'));
  EXPECT_EQ(u'Z', ToUpperASCII(u'z'));
}

TEST(StringUtilTest, CaseInsensitiveComparison) {
  struct {
    std::string_view a;
    std::string_view b;
    bool equal;
  } kCases[] = {
      {"vorn", "VORN", true},     {"vorn", "vornx", false},
      {"", "", true},             {"Chrome", "chrome", true},
      {"chrome", "chrone", false}, {"a\xC3\xA9", "A\xC3\xA9", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.a) + " / " + std::string(c.b));
    EXPECT_EQ(c.equal, EqualsCaseInsensitiveASCII(c.a, c.b));
    std::u16string wide;
    // Each byte is widened to one UTF-16 unit, not decoded, so "a\xC3\xA9" becomes the three units
    // 0x61, 0xC3 and 0xA9. Going through unsigned char keeps 0xC3 from sign-extending to 0xFFC3
    // where char is signed, which would break the last row.
    for (char ch : c.a)
      wide.push_back(static_cast<unsigned char>(ch));
    EXPECT_EQ(c.equal, EqualsCaseInsensitiveASCII(wide, c.b));
  }
  // Folding decides the result here: by raw values 'a' (97) is greater than 'A' (65), which would
  // give a positive answer.
  EXPECT_LT(CompareCaseInsensitiveASCII("abc", "ABD"), 0);
  EXPECT_GT(CompareCaseInsensitiveASCII("abcd", "ABC"), 0);
  EXPECT_TRUE(EqualsASCII(u"vorn", "vorn"));
  EXPECT_FALSE(EqualsASCII(u"vorN", "vorn"));
}

TEST(StringUtilTest, StartsAndEndsWith) {
  EXPECT_TRUE(StartsWith("view-source:x", "view-source:"));
  EXPECT_FALSE(StartsWith("VIEW-source:x", "view-source:"));
  EXPECT_TRUE(
      StartsWith("VIEW-source:x", "view-source:", CompareCase::INSENSITIVE_ASCII));
  // The text is shorter than the prefix, so matching as far as it goes is not enough.
  EXPECT_FALSE(StartsWith("view", "view-source:", CompareCase::INSENSITIVE_ASCII));
  EXPECT_TRUE(StartsWith("", ""));
  EXPECT_TRUE(EndsWith(u"settings/", u"/"));
  EXPECT_TRUE(EndsWith("a.COM", ".com", CompareCase::INSENSITIVE_ASCII));
  EXPECT_FALSE(EndsWith("a.COM", ".com"));
  EXPECT_FALSE(EndsWith("m", ".com"));
}

TEST(StringUtilTest, TrimWhitespace) {
  struct {
    std::u16string input;
    TrimPositions positions;
    std::u16string output;
    // The ends that really lost white space, not the ends requested: "vorn" with TRIM_ALL gives
    // TRIM_NONE. Blank input reports both ends, but empty input reports none.
    TrimPositions trimmed;
  } kCases[] = {
      {u" \t vorn \n", TRIM_ALL, u"vorn", TRIM_ALL},
      {u" vorn ", TRIM_LEADING, u"vorn ", TRIM_LEADING},
      {u" vorn ", TRIM_TRAILING, u" vorn", TRIM_TRAILING},
      {u"vorn", TRIM_ALL, u"vorn", TRIM_NONE},
      {u"\u3000\u00A0x\u2003", TRIM_ALL, u"x", TRIM_ALL},
      {u"   ", TRIM_ALL, u"", TRIM_ALL},
      {u"", TRIM_ALL, u"", TRIM_NONE},
      {u" a b ", TRIM_NONE, u" a b ", TRIM_NONE},
  };
  for (const auto& c : kCases) {
    std::u16string out;
    EXPECT_EQ(c.trimmed, TrimWhitespace(c.input, c.positions, &out));
    EXPECT_EQ(c.output, out);
    EXPECT_EQ(c.output, TrimWhitespace(c.input, c.positions));
  }
  std::string out;
  EXPECT_EQ(TRIM_ALL, TrimWhitespaceASCII("\r\n a \v", TRIM_ALL, &out));
  EXPECT_EQ("a", out);
  // Non-ASCII white space is not ASCII white space.
  EXPECT_EQ("\xC2\xA0" "a", TrimWhitespaceASCII("\xC2\xA0" "a ", TRIM_ALL));
  EXPECT_EQ("bc", TrimString("xxbcx", "x", TRIM_ALL));
}

TEST(StringUtilTest, CollapseWhitespace) {
  EXPECT_EQ(u"a b c", CollapseWhitespace(u"  a \t b\u3000 c  ", false));
  EXPECT_EQ(u"ab", CollapseWhitespace(u"a \n b", true));
  EXPECT_EQ(u"a b", CollapseWhitespace(u"a \n b", false));
  // The trailing line break goes even with the flag false, because trimming the ends does not
  // depend on it.
  EXPECT_EQ("x y", CollapseWhitespaceASCII("x   y\n", false));
}

TEST(StringUtilTest, Classification) {
  EXPECT_TRUE(IsStringASCII("vorn://settings"));
  EXPECT_FALSE(IsStringASCII("caf\xC3\xA9"));
  EXPECT_FALSE(IsStringASCII(u"caf\u00E9"));
  EXPECT_TRUE(IsStringUTF8("caf\xC3\xA9"));
  // 0xC3 opens a two-byte sequence, so the text is cut off in mid-character.
  EXPECT_FALSE(IsStringUTF8("caf\xC3"));
  EXPECT_FALSE(IsStringUTF8("\xEF\xBF\xBF"));  // Noncharacter.
  EXPECT_TRUE(IsStringUTF8AllowingNoncharacters("\xEF\xBF\xBF"));
  EXPECT_TRUE(IsAsciiDigit('7'));
  // U+0661 is a digit in Unicode but lies outside '0' to '9'.
  EXPECT_FALSE(IsAsciiDigit(u'\u0661'));
  EXPECT_TRUE(IsAsciiAlpha('q'));
  EXPECT_FALSE(IsAsciiAlpha('_'));
  EXPECT_TRUE(IsHexDigit('f'));
  EXPECT_EQ(11, HexDigitToInt('B'));
  EXPECT_TRUE(ContainsOnlyChars("0123", "0123456789"));
  EXPECT_FALSE(ContainsOnlyChars("01a", "0123456789"));
}

TEST(StringUtilTest, JoinAndReplace) {
  EXPECT_EQ("a, b, c", JoinString(std::vector<std::string>{"a", "b", "c"}, ", "));
  EXPECT_EQ("", JoinString(std::vector<std::string>{}, ", "));
  EXPECT_EQ(u"x", JoinString({u"x"}, u"-"));
  // An empty part still gets its separators, hence the double slash.
  EXPECT_EQ("a//b", JoinString({"a", "", "b"}, "/"));

  std::string s = "aaa";
  ReplaceSubstringsAfterOffset(&s, 0, "a", "aa");
  EXPECT_EQ("aaaaaa", s);  // Replacements are not searched again.
  s = "chrome chrome chrome";
  // Offset 1 falls inside the first "chrome", so the first match found is the one at 7 and the
  // leading word survives.
  ReplaceSubstringsAfterOffset(&s, 1, "chrome", "vorn");
  EXPECT_EQ("chrome vorn vorn", s);
  s = "abc";
  ReplaceSubstringsAfterOffset(&s, 0, "", "x");
  EXPECT_EQ("abc", s);
  // An offset beyond the end (10 against a length of 3) leaves the string alone.
  ReplaceSubstringsAfterOffset(&s, 10, "a", "x");
  EXPECT_EQ("abc", s);
  std::u16string u = u"a-b-c";
  ReplaceFirstSubstringAfterOffset(&u, 0, u"-", u"+");
  EXPECT_EQ(u"a+b-c", u);
  std::string replaced;
  // The second argument is a set of characters, not a sequence: the tab and the line break are
  // replaced separately.
  EXPECT_TRUE(ReplaceChars("a\tb\nc", "\t\n", " ", &replaced));
  EXPECT_EQ("a b c", replaced);
}

}  // namespace
}  // namespace base
