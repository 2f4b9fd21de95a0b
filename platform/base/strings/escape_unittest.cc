// Copyright The Vorn Authors.

#include "base/strings/escape.h"

#include <gtest/gtest.h>

namespace base {
namespace {

// Exercises URL escaping and unescaping against literal expected strings. A table pairs inputs
// with unescape rules, a second test covers the form that also decodes to UTF-16 and reports how
// offsets moved, and the last one checks what the escaping functions keep and what they encode.
TEST(EscapeTest, UnescapeURLComponentRules) {
  struct {
    const char* input;
    // The rules decide which escapes may be decoded; escapes they don't cover must come back
    // exactly as typed.
    UnescapeRule::Type rules;
    const char* output;
  } kCases[] = {
      {"%41%62c", UnescapeRule::NONE, "%41%62c"},
      {"%41%62c", UnescapeRule::NORMAL, "Abc"},
      {"a%20b", UnescapeRule::NORMAL, "a%20b"},
      {"a%20b", UnescapeRule::SPACES, "a b"},
      {"a%2Fb%5c", UnescapeRule::NORMAL, "a%2Fb%5c"},
      {"a%2Fb%5c", UnescapeRule::PATH_SEPARATORS, "a/b\\"},
      {"%23%25%26%2B%2C%3A%3B%3D%3F", UnescapeRule::NORMAL,
       "%23%25%26%2B%2C%3A%3B%3D%3F"},
      {"%23%25%26%2B%2C%3A%3B%3D%3F",
       UnescapeRule::URL_SPECIAL_CHARS_EXCEPT_PATH_SEPARATORS, "#%&+,:;=?"},
      {"%00%01%1F%7F", UnescapeRule::URL_SPECIAL_CHARS_EXCEPT_PATH_SEPARATORS,
       "%00%01%1F%7F"},
      {"a+b%2B", UnescapeRule::REPLACE_PLUS_WITH_SPACE, "a b%2B"},
      {"%", UnescapeRule::NORMAL, "%"},
      {"%4", UnescapeRule::NORMAL, "%4"},
      {"%zz", UnescapeRule::NORMAL, "%zz"},
      {"caf%C3%A9", UnescapeRule::NORMAL, "caf\xC3\xA9"},
      {"%E2%82%AC", UnescapeRule::NORMAL, "\xE2\x82\xAC"},
      // Not valid UTF-8: stays escaped.
      {"%C3", UnescapeRule::NORMAL, "%C3"},
      {"%C3%28", UnescapeRule::NORMAL, "%C3("},
      {"%FF%41", UnescapeRule::NORMAL, "%FFA"},
      // Right-to-left override and a lock-like symbol are never unescaped.
      {"a%E2%80%AEb", UnescapeRule::NORMAL, "a%E2%80%AEb"},
      {"%F0%9F%94%92", UnescapeRule::NORMAL, "%F0%9F%94%92"},
  };
  for (const auto& c : kCases) {
    // The input is printed because the same expected text can occur in several rows.
    EXPECT_EQ(c.output, UnescapeURLComponent(c.input, c.rules)) << c.input;
  }
}

TEST(EscapeTest, UnescapeAndDecodeWithAdjustments) {
  // The nine characters of "%E2%82%AC" at offset 1 become one UTF-16 unit, hence the adjustment
  // (1, 9, 1).
  OffsetAdjuster::Adjustments adjustments;
  EXPECT_EQ(u"a\u20ACb", UnescapeAndDecodeUTF8URLComponentWithAdjustments(
                             "a%E2%82%ACb", UnescapeRule::NORMAL, &adjustments));
  EXPECT_EQ(OffsetAdjuster::Adjustments({OffsetAdjuster::Adjustment(1, 9, 1)}),
            adjustments);
  size_t offset = 10;  // The 'b'.
  // Eight characters vanish before the 'b', so offset 10 becomes 10 - (9 - 1) = 2.
  OffsetAdjuster::AdjustOffset(adjustments, &offset);
  EXPECT_EQ(2u, offset);

  EXPECT_EQ(u"x%20y", UnescapeAndDecodeUTF8URLComponentWithAdjustments(
                          "x%20y", UnescapeRule::NORMAL, &adjustments));
  // The vector still held the first call's entry, so being empty shows that a call discards old
  // adjustments.
  EXPECT_TRUE(adjustments.empty());
  // Raw bytes that are not UTF-8 are decoded as given.
  EXPECT_EQ(u"\uFFFD%41", UnescapeAndDecodeUTF8URLComponentWithAdjustments(
                              "\xFF%41", UnescapeRule::NORMAL, nullptr));
}

TEST(EscapeTest, Escaping) {
  EXPECT_EQ("a+b%26c%3D%C3%A9", EscapeQueryParamValue("a b&c=\xC3\xA9", true));
  EXPECT_EQ("a%20b", EscapeQueryParamValue("a b", false));
  // Slashes survive as path separators, while '#' and '?' are encoded because they would end the
  // path.
  EXPECT_EQ("/a%20b/%23c%3F", EscapePath("/a b/#c?"));
  EXPECT_EQ("a-b_c.d~%2F", EscapeAllExceptUnreserved("a-b_c.d~/"));
}

}  // namespace
}  // namespace base
