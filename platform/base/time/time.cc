/*
 * Implements saturating time arithmetic on 64-bit microsecond counts, and the clocks behind Now().
 * Operators of the three time types funnel into a few helpers that treat the two extremes of the
 * range as infinities and turn overflow into them. Now() calls an installed override if there is
 * one, and otherwise reads the system clock.
 */
#include "base/time/time.h"

#include <time.h>

#include <atomic>
#include <cmath>

#include "base/check.h"

namespace base {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

bool IsInf(int64_t v) {
  return v == kMax || v == kMin;
}

int64_t SaturatedAdd(int64_t a, int64_t b) {
  // Infinities absorb finite values; opposite infinities have no sum.
  if (IsInf(a) || IsInf(b)) {
    CHECK(!(IsInf(a) && IsInf(b) && a != b)) << "adding opposite infinities";
    return IsInf(a) ? a : b;
  }
  int64_t result;
  // Only operands of the same sign can overflow, so the sign of b alone tells the direction:
  // FiniteMax() plus 1 s gives kMax.
  if (__builtin_add_overflow(a, b, &result))
    return b > 0 ? kMax : kMin;
  return result;
}

// Plain negation fails at both ends: -kMin does not fit in 64 bits, and -kMax is kMin + 1, a
// finite value.
int64_t SaturatedNegate(int64_t a) {
  if (a == kMin)
    return kMax;
  if (a == kMax)
    return kMin;
  return -a;
}

int64_t SaturatedFromDouble(double d) {
  // NaN compares false with everything, so it would slip past the range checks into a cast that is
  // undefined for it.
  if (std::isnan(d))
    return 0;
  // The literal rounds to 2^63 as a double. The next double below it is 2^63 - 1024, which fits,
  // so whatever passes both checks can be cast.
  if (d >= 9223372036854775807.0)
    return kMax;
  if (d <= -9223372036854775808.0)
    return kMin;
  return static_cast<int64_t>(d);
}

double ToDouble(int64_t v) {
  if (v == kMax)
    return std::numeric_limits<double>::infinity();
  if (v == kMin)
    return -std::numeric_limits<double>::infinity();
  return static_cast<double>(v);
}

// Null means no override, and Now() then reads the system clock.
std::atomic<subtle::TimeNowFunction> g_time_now{nullptr};
std::atomic<subtle::TimeTicksNowFunction> g_time_ticks_now{nullptr};

int64_t ClockMicros(clockid_t clock) {
  struct timespec ts;
  clock_gettime(clock, &ts);
  // Widened before multiplying so that the product is computed in 64 bits. 2 s and 1500 ns give
  // 2000001.
  return static_cast<int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

}  // namespace

// Truncates toward zero, so -1500 us gives -1; an infinity stays the same 64-bit extreme instead
// of becoming a finite count.
int64_t TimeDelta::InMilliseconds() const {
  if (IsInf(delta_))
    return delta_;
  return delta_ / 1000;
}
int64_t TimeDelta::InSeconds() const {
  if (IsInf(delta_))
    return delta_;
  return delta_ / 1000000;
}
int TimeDelta::InMinutes() const {
  return static_cast<int>(InSeconds() / 60);
}
int TimeDelta::InHours() const {
  return static_cast<int>(InSeconds() / 3600);
}
int TimeDelta::InDays() const {
  return static_cast<int>(InSeconds() / 86400);
}
double TimeDelta::InMicrosecondsF() const {
  return ToDouble(delta_);
}
double TimeDelta::InMillisecondsF() const {
  return ToDouble(delta_) / 1000.0;
}
double TimeDelta::InSecondsF() const {
  return ToDouble(delta_) / 1000000.0;
}

TimeDelta TimeDelta::operator+(TimeDelta other) const {
  return TimeDelta(SaturatedAdd(delta_, other.delta_));
}
TimeDelta TimeDelta::operator-(TimeDelta other) const {
  // Negating first lets one addition routine serve both. Max() - Max() therefore adds opposite
  // infinities and is fatal.
  return TimeDelta(SaturatedAdd(delta_, SaturatedNegate(other.delta_)));
}
TimeDelta TimeDelta::operator-() const {
  return TimeDelta(SaturatedNegate(delta_));
}
TimeDelta TimeDelta::operator*(int64_t a) const {
  if (IsInf(delta_))
    return a == 0 ? TimeDelta() : ((a > 0) == (delta_ > 0) ? Max() : Min());
  int64_t result;
  // Neither factor can be zero when the product overflows, so comparing the signs is enough to
  // choose the infinity.
  if (__builtin_mul_overflow(delta_, a, &result))
    return ((delta_ > 0) == (a > 0)) ? Max() : Min();
  return TimeDelta(result);
}
TimeDelta TimeDelta::operator*(double a) const {
  // An infinite span times 0.0 is NaN, which becomes zero, in line with the integer overload.
  return TimeDelta(SaturatedFromDouble(ToDouble(delta_) * a));
}
TimeDelta TimeDelta::operator/(int64_t a) const {
  // Integer division by zero is undefined, so it is settled here: a nonzero span gives the
  // infinity of its own sign, and zero gives zero.
  if (a == 0)
    return delta_ == 0 ? TimeDelta() : (delta_ > 0 ? Max() : Min());
  if (IsInf(delta_))
    return (a > 0) == (delta_ > 0) ? Max() : Min();
  if (delta_ == kMin + 1 && a == -1)
    return Max();
  return TimeDelta(delta_ / a);
}
TimeDelta TimeDelta::operator/(double a) const {
  return TimeDelta(SaturatedFromDouble(ToDouble(delta_) / a));
}
double TimeDelta::operator/(TimeDelta a) const {
  return ToDouble(delta_) / ToDouble(a.delta_);
}

TimeDelta MicrosecondsD(double n) {
  return TimeDelta::FromInternalValue(SaturatedFromDouble(n));
}
TimeDelta MillisecondsD(double n) {
  return MicrosecondsD(n * 1000.0);
}
TimeDelta SecondsD(double n) {
  return MicrosecondsD(n * 1000000.0);
}

std::ostream& operator<<(std::ostream& os, TimeDelta delta) {
  return os << delta.InSecondsF() << " s";
}

Time Time::Now() {
  // Loaded once, so that the pointer tested is the pointer called even if the override is removed
  // in between.
  subtle::TimeNowFunction f = g_time_now;
  return f ? f() : subtle::TimeNowIgnoringOverride();
}

Time Time::FromTimeT(int64_t tt) {
  // Zero stands for "no time" here and gives the null Time, not the epoch; ToTimeT() maps null
  // back to 0. FromTimeSpec(0, 0) does give the epoch.
  if (tt == 0)
    return Time();
  return UnixEpoch() + Seconds(tt);
}

Time Time::FromTimeSpec(int64_t seconds, int64_t nanoseconds) {
  // Nanoseconds below a whole microsecond are dropped: 1999 ns adds 1 us.
  return UnixEpoch() + Seconds(seconds) + Microseconds(nanoseconds / 1000);
}

Time Time::FromMillisecondsSinceUnixEpoch(double ms) {
  return UnixEpoch() + MillisecondsD(ms);
}

int64_t Time::ToTimeT() const {
  // Without this, null would come out as -11644473600, the seconds from the epoch back to 1601.
  if (is_null())
    return 0;
  if (is_inf())
    return us_;
  return (us_ - kTimeTToMicrosecondsOffset) / kMicrosecondsPerSecond;
}

double Time::InMillisecondsFSinceUnixEpoch() const {
  if (is_null())
    return 0;
  if (is_inf())
    return ToDouble(us_);
  return static_cast<double>(us_ - kTimeTToMicrosecondsOffset) /
         static_cast<double>(kMicrosecondsPerMillisecond);
}

int64_t Time::InMillisecondsSinceUnixEpoch() const {
  if (is_null())
    return 0;
  if (is_inf())
    return us_;
  return (us_ - kTimeTToMicrosecondsOffset) / kMicrosecondsPerMillisecond;
}

Time Time::operator+(TimeDelta delta) const {
  return Time(SaturatedAdd(us_, delta.delta_));
}
Time Time::operator-(TimeDelta delta) const {
  return Time(SaturatedAdd(us_, SaturatedNegate(delta.delta_)));
}
TimeDelta Time::operator-(Time other) const {
  return TimeDelta(us_) - TimeDelta(other.us_);
}

TimeTicks TimeTicks::Now() {
  subtle::TimeTicksNowFunction f = g_time_ticks_now;
  return f ? f() : subtle::TimeTicksNowIgnoringOverride();
}
TimeTicks TimeTicks::operator+(TimeDelta delta) const {
  return TimeTicks(SaturatedAdd(us_, delta.delta_));
}
TimeTicks TimeTicks::operator-(TimeDelta delta) const {
  return TimeTicks(SaturatedAdd(us_, SaturatedNegate(delta.delta_)));
}
TimeDelta TimeTicks::operator-(TimeTicks other) const {
  // Saturates at the extremes rather than wrapping.
  if (IsInf(us_) || IsInf(other.us_)) {
    // Equal infinities must be caught here, because the subtraction below would add opposite ones
    // and hit the CHECK.
    if (us_ == other.us_)
      return TimeDelta();
    return TimeDelta(us_) - TimeDelta(other.us_);
  }
  int64_t result;
  // Two finite readings can still lie too far apart for 64 bits; the larger operand decides the
  // sign of the infinity.
  if (__builtin_sub_overflow(us_, other.us_, &result))
    return us_ > other.us_ ? TimeDelta::Max() : TimeDelta::Min();
  return TimeDelta(result);
}

std::ostream& operator<<(std::ostream& os, TimeTicks ticks) {
  return os << "bogo-microseconds: " << ticks.ToInternalValue();
}

namespace subtle {

ScopedTimeClockOverrides::ScopedTimeClockOverrides(TimeNowFunction time_override,
                                                   TimeTicksNowFunction time_ticks_override) {
  g_time_now = time_override;
  g_time_ticks_now = time_ticks_override;
}

ScopedTimeClockOverrides::~ScopedTimeClockOverrides() {
  // Clears to null instead of bringing back an earlier override, so only one override object may
  // be alive at a time.
  g_time_now = nullptr;
  g_time_ticks_now = nullptr;
}

Time TimeNowIgnoringOverride() {
  return Time::UnixEpoch() + Microseconds(ClockMicros(CLOCK_REALTIME));
}

TimeTicks TimeTicksNowIgnoringOverride() {
  // Offset by one so that a real reading is never the null value.
  return TimeTicks::FromInternalValue(ClockMicros(CLOCK_MONOTONIC) + 1);
}

}  // namespace subtle
}  // namespace base
