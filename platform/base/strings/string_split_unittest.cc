// Copyright The Vorn Authors.

#include "base/strings/string_split.h"

#include <gtest/gtest.h>

#include "base/strings/strcat.h"

namespace base {
namespace {

using Pieces = std::vector<std::string>;

// Checks splitting by character set, by whole delimiter and into key-value pairs, along with the
// string concatenation helpers. Each table row is run through both the copying and the
// view-returning splitter, which must agree.
TEST(StringSplitTest, SplitString) {
  struct {
    const char* input;
    const char* separators;
    WhitespaceHandling whitespace;
    SplitResult result;
    Pieces pieces;
  } kCases[] = {
      {"", ",", KEEP_WHITESPACE, SPLIT_WANT_ALL, {}},
      {"a,b,c", ",", KEEP_WHITESPACE, SPLIT_WANT_ALL, {"a", "b", "c"}},
      {"a,,b,", ",", KEEP_WHITESPACE, SPLIT_WANT_ALL, {"a", "", "b", ""}},
      {"a,,b,", ",", KEEP_WHITESPACE, SPLIT_WANT_NONEMPTY, {"a", "b"}},
      {" a , b ", ",", KEEP_WHITESPACE, SPLIT_WANT_ALL, {" a ", " b "}},
      {" a , b ", ",", TRIM_WHITESPACE, SPLIT_WANT_ALL, {"a", "b"}},
      {"a, ,b", ",", TRIM_WHITESPACE, SPLIT_WANT_NONEMPTY, {"a", "b"}},
      {"a;b,c", ",;", KEEP_WHITESPACE, SPLIT_WANT_ALL, {"a", "b", "c"}},
      {",", ",", KEEP_WHITESPACE, SPLIT_WANT_ALL, {"", ""}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(c.pieces,
              SplitString(c.input, c.separators, c.whitespace, c.result));
    const auto views =
        SplitStringPiece(c.input, c.separators, c.whitespace, c.result);
    // The views are copied into strings so that both forms compare against the same expected list.
    EXPECT_EQ(c.pieces, Pieces(views.begin(), views.end()));
  }
  // U+3000 is white space only in the Unicode set, so this shows that UTF-16 input is trimmed with
  // that set.
  EXPECT_EQ(std::vector<std::u16string>({u"x", u"y"}),
            SplitString(u"\u3000x\u3000|y", u"|", TRIM_WHITESPACE,
                        SPLIT_WANT_ALL));
}

TEST(StringSplitTest, SplitUsingSubstr) {
  EXPECT_EQ(Pieces({"a", "b", "c"}),
            SplitStringUsingSubstr("a::b::c", "::", KEEP_WHITESPACE,
                                   SPLIT_WANT_ALL));
  // A single ':' is only part of the delimiter and must not split.
  EXPECT_EQ(Pieces({"a:b"}), SplitStringUsingSubstr("a:b", "::", KEEP_WHITESPACE,
                                                    SPLIT_WANT_ALL));
}

TEST(StringSplitTest, KeyValuePairs) {
  StringPairs pairs;
  EXPECT_TRUE(SplitStringIntoKeyValuePairs("a=1, b=2", '=', ',', &pairs));
  ASSERT_EQ(2u, pairs.size());
  // The key is "b" and not " b", because the blank after the comma is trimmed.
  EXPECT_EQ("b", pairs[1].first);
  EXPECT_EQ("2", pairs[1].second);
  // "b" has no '=', which fails the call as a whole.
  EXPECT_FALSE(SplitStringIntoKeyValuePairs("a=1,b", '=', ',', &pairs));
  EXPECT_FALSE(SplitStringIntoKeyValuePairs("", '=', ',', &pairs));
}

TEST(StrCatTest, Concatenates) {
  EXPECT_EQ("view-source:vorn://x", StrCat({"view-source:", "vorn", "://x"}));
  EXPECT_EQ(u"ab", StrCat({u"a", u"", u"b"}));
  std::string s = "x";
  // The text already in |s| must stay in front.
  StrAppend(&s, {"y", "z"});
  EXPECT_EQ("xyz", s);
}

}  // namespace
}  // namespace base
