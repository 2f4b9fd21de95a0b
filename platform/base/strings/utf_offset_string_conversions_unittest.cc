// Copyright The Vorn Authors.

#include "base/strings/utf_offset_string_conversions.h"

#include <gtest/gtest.h>

namespace base {
namespace {

constexpr size_t kNpos = std::u16string::npos;
using Adjustment = OffsetAdjuster::Adjustment;
using Adjustments = OffsetAdjuster::Adjustments;

// The start of the stretch maps to the start of its output and its end (6) to the end of its
// output (4). Later offsets shift by the change in length, so 9 becomes 9 - 6 + 4 = 7.
TEST(OffsetAdjusterTest, AdjustOffsetAroundAChangedStretch) {
  // "chrome" (6 units at 0) became "vorn" (4 units).
  const Adjustments adjustments = {Adjustment(0, 6, 4)};
  struct {
    size_t in;
    size_t out;
  } kCases[] = {
      {0, 0}, {1, kNpos}, {3, kNpos}, {5, kNpos}, {6, 4},
      {9, 7}, {16, 14},   {kNpos, kNpos},
  };
  for (const auto& c : kCases) {
    size_t offset = c.in;
    OffsetAdjuster::AdjustOffset(adjustments, &offset);
    EXPECT_EQ(c.out, offset) << c.in;
  }
  // Without a limit 16 maps to 14, as in the table; with limit 13 it becomes npos.
  size_t past_limit = 16;
  OffsetAdjuster::AdjustOffset(adjustments, &past_limit, 13);
  EXPECT_EQ(kNpos, past_limit);
}

// The stretches change length in opposite directions, so the shift is -2 between them and +1 after
// them: 8 maps to 6, 9 to 10 and 12 to 13. Sources 3 and 4 are left out of the loop because they
// lie inside the first stretch and map to npos.
TEST(OffsetAdjusterTest, UnadjustIsTheInverseOutsideStretches) {
  const Adjustments adjustments = {Adjustment(2, 3, 1), Adjustment(8, 1, 4)};
  // Source offsets outside any stretch interior round-trip.
  for (size_t source : {0u, 1u, 2u, 5u, 6u, 7u, 8u, 9u, 12u}) {
    size_t offset = source;
    OffsetAdjuster::AdjustOffset(adjustments, &offset);
    ASSERT_NE(kNpos, offset) << source;
    OffsetAdjuster::UnadjustOffset(adjustments, &offset);
    EXPECT_EQ(source, offset);
  }
  // Output offsets inside the expanded stretch have no source offset.
  // Source 8 maps to output 6; the four output units are 6..9.
  for (size_t output : {7u, 8u, 9u}) {
    size_t offset = output;
    OffsetAdjuster::UnadjustOffset(adjustments, &offset);
    EXPECT_EQ(kNpos, offset) << output;
  }
}

// Offsets in |first| and |merged| count source units, those in |second| intermediate units. In
// "second after first" the first list drops 2 units, so intermediate 15 is source 17. In the
// folded case the three stretches produce intermediate units 4 to 6, all covered by the second
// entry, which leaves one stretch of 9 source units. In "mixed" intermediate 1 is source 3, and
// intermediate 3 is the output of the stretch at source 5.
TEST(OffsetAdjusterTest, MergeSequentialAdjustments) {
  struct {
    const char* name;
    Adjustments first;
    Adjustments second;
    Adjustments merged;
  } kCases[] = {
      {"only first", {Adjustment(0, 6, 4)}, {}, {Adjustment(0, 6, 4)}},
      {"only second", {}, {Adjustment(3, 2, 0)}, {Adjustment(3, 2, 0)}},
      // chrome -> vorn, then the trailing slash of "vorn://settings/" dropped.
      {"second after first",
       {Adjustment(0, 6, 4)},
       {Adjustment(15, 1, 0)},
       {Adjustment(0, 6, 4), Adjustment(17, 1, 0)}},
      {"second before first",
       {Adjustment(10, 3, 1)},
       {Adjustment(2, 1, 0)},
       {Adjustment(2, 1, 0), Adjustment(10, 3, 1)}},
      // "%E2%82%AC" -> 3 bytes -> 1 UTF-16 unit.
      {"first folded into second",
       {Adjustment(4, 3, 1), Adjustment(7, 3, 1), Adjustment(10, 3, 1)},
       {Adjustment(4, 3, 1)},
       {Adjustment(4, 9, 1)}},
      {"mixed",
       {Adjustment(0, 3, 1), Adjustment(5, 3, 1)},
       {Adjustment(1, 1, 0), Adjustment(3, 1, 2)},
       {Adjustment(0, 3, 1), Adjustment(3, 1, 0), Adjustment(5, 3, 2)}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Adjustments result = c.second;
    OffsetAdjuster::MergeSequentialAdjustments(c.first, &result);
    EXPECT_EQ(c.merged, result);
  }
}

// The entry (2, 2, 5) falls inside the output of (0, 6, 4), so both must fold into one stretch
// with output length 4 - 2 + 5 = 7. Source 6 shows it: 6 to 4 to 7 in two steps.
TEST(OffsetAdjusterTest, MergedListEqualsApplyingBothInTurn) {
  const Adjustments first = {Adjustment(0, 6, 4), Adjustment(9, 3, 1)};
  const Adjustments second = {Adjustment(2, 2, 5), Adjustment(12, 1, 0)};
  Adjustments merged = second;
  OffsetAdjuster::MergeSequentialAdjustments(first, &merged);
  for (size_t source = 0; source < 20; ++source) {
    size_t twice = source;
    OffsetAdjuster::AdjustOffset(first, &twice);
    OffsetAdjuster::AdjustOffset(second, &twice);
    size_t once = source;
    OffsetAdjuster::AdjustOffset(merged, &once);
    // Offsets that either step turns into npos are not compared.
    if (twice != kNpos) {
      EXPECT_EQ(twice, once) << source;
    }
  }
}

TEST(UTFOffsetStringConversionsTest, UTF8ToUTF16WithAdjustments) {
  Adjustments adjustments;
  // "a" + e-acute (2 bytes) + euro (3 bytes) + emoji (4 bytes -> 2 units).
  const std::u16string out = UTF8ToUTF16WithAdjustments(
      "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z", &adjustments);
  EXPECT_EQ(u"a\u00E9\u20AC\U0001F600z", out);
  EXPECT_EQ(Adjustments({Adjustment(1, 2, 1), Adjustment(3, 3, 1),
                         Adjustment(6, 4, 2)}),
            adjustments);

  // Offset 11 is the end of the input and maps to the end of the output, 6; 12 is past the end and
  // becomes npos.
  std::vector<size_t> offsets = {0, 1, 2, 3, 6, 10, 11, 12};
  UTF8ToUTF16AndAdjustOffsets("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z",
                              &offsets);
  EXPECT_EQ(std::vector<size_t>({0, 1, kNpos, 2, 3, 5, 6, kNpos}), offsets);

  std::vector<size_t> back = {0, 1, 2, 3, 5};
  EXPECT_EQ("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
            UTF16ToUTF8AndAdjustOffsets(u"a\u00E9\u20AC\U0001F600", &back));
  EXPECT_EQ(std::vector<size_t>({0, 1, 3, 6, 10}), back);
}

}  // namespace
}  // namespace base
