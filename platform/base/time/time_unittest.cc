/*
 * Pins down the edge cases of time arithmetic: saturation at the infinities, the one fatal
 * addition, and truncation when converting to Unix milliseconds.
 */
#include "base/time/time.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(TimeDeltaTest, ArithmeticSaturatesAtTheInfinities) {
  EXPECT_EQ(TimeDelta::Max(), TimeDelta::Max() + Seconds(1));
  // The sum overflows 64 bits and becomes the infinity instead of wrapping to a negative span.
  EXPECT_EQ(TimeDelta::Max(), TimeDelta::FiniteMax() + Seconds(1));
  EXPECT_EQ(TimeDelta::Min(), TimeDelta::FiniteMin() - Seconds(1));
  EXPECT_EQ(TimeDelta::Max(), Seconds(1) * 1e300);
  EXPECT_EQ(TimeDelta(), TimeDelta::Max() * 0);
  // 3 us times 0.5 is 1.5 us, and the fraction is dropped.
  EXPECT_EQ(Microseconds(1), Microseconds(3) * (1.0 / 2.0));  // truncates
  EXPECT_DOUBLE_EQ(2.5, Seconds(5) / Seconds(2));
  EXPECT_EQ(TimeDelta::Max(),
            TimeTicks::Max() - TimeTicks::FromInternalValue(5));
  // Both operands are finite here, but their distance is 9 more than the largest 64-bit value.
  EXPECT_EQ(TimeDelta::Max(), TimeTicks::FromInternalValue(std::numeric_limits<int64_t>::max() - 1) -
                                  TimeTicks::FromInternalValue(-10));
}

TEST(TimeDeltaDeathTest, AddingOppositeInfinitiesIsFatal) {
  EXPECT_DEATH(TimeDelta::Max() + TimeDelta::Min(), "opposite infinities");
}

TEST(TimeTest, UnixMillisecondsKeepTheFractionAndMapTheExtremes) {
  Time t = Time::UnixEpoch() + Microseconds(999900);
  EXPECT_DOUBLE_EQ(999.9, t.InMillisecondsFSinceUnixEpoch());
  EXPECT_EQ(999, t.InMillisecondsSinceUnixEpoch());
  EXPECT_EQ(0, Time().InMillisecondsSinceUnixEpoch());
  EXPECT_EQ(std::numeric_limits<int64_t>::max(), Time::Max().InMillisecondsSinceUnixEpoch());
  EXPECT_EQ(std::numeric_limits<int64_t>::min(), Time::Min().InMillisecondsSinceUnixEpoch());
  // -1.5 ms truncates toward zero to -1; rounding down would give -2.
  EXPECT_EQ(-1, (Time::UnixEpoch() - Microseconds(1500)).InMillisecondsSinceUnixEpoch());
}

}  // namespace
}  // namespace base
