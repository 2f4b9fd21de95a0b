/*
 * Defines a time span, a wall-clock time and a monotonic time, each a single 64-bit count of
 * microseconds. Subtracting two points of the same kind gives a span, and adding a span to a point
 * gives another point. Time and TimeTicks share no operators, so mixing the two clocks does not
 * compile. The smallest and largest values act as infinities throughout, and zero is the null
 * value of both point types. The unit functions, such as Seconds(), build spans from counts.
 */
#ifndef BASE_TIME_TIME_H_
#define BASE_TIME_TIME_H_

#include <cstdint>
#include <limits>
#include <ostream>
#include <type_traits>

namespace base {

// A span of time in microseconds. The extremes of the 64-bit range stand for
// plus and minus infinity; arithmetic saturates at them.
class TimeDelta {
 public:
  constexpr TimeDelta() = default;

  // Takes raw microseconds unchanged, so the two 64-bit extremes come in as infinities.
  static constexpr TimeDelta FromInternalValue(int64_t delta) { return TimeDelta(delta); }
  static constexpr TimeDelta Max() { return TimeDelta(std::numeric_limits<int64_t>::max()); }
  static constexpr TimeDelta Min() { return TimeDelta(std::numeric_limits<int64_t>::min()); }
  // One step inside the infinity: adding a single microsecond already gives Max().
  static constexpr TimeDelta FiniteMax() { return TimeDelta(std::numeric_limits<int64_t>::max() - 1); }
  static constexpr TimeDelta FiniteMin() { return TimeDelta(std::numeric_limits<int64_t>::min() + 1); }

  constexpr int64_t ToInternalValue() const { return delta_; }
  constexpr bool is_zero() const { return delta_ == 0; }
  constexpr bool is_positive() const { return delta_ > 0; }
  constexpr bool is_negative() const { return delta_ < 0; }
  constexpr bool is_max() const { return delta_ == std::numeric_limits<int64_t>::max(); }
  constexpr bool is_min() const { return delta_ == std::numeric_limits<int64_t>::min(); }
  constexpr bool is_inf() const { return is_min() || is_max(); }

  // Infinities come back as the raw 64-bit extremes, so check is_inf() before doing arithmetic on
  // the result.
  int64_t InMicroseconds() const { return delta_; }
  int64_t InMilliseconds() const;
  int64_t InSeconds() const;
  int InMinutes() const;
  int InHours() const;
  int InDays() const;
  double InMicrosecondsF() const;
  double InMillisecondsF() const;
  double InSecondsF() const;

  TimeDelta operator+(TimeDelta other) const;
  TimeDelta operator-(TimeDelta other) const;
  TimeDelta& operator+=(TimeDelta other) { return *this = (*this + other); }
  TimeDelta& operator-=(TimeDelta other) { return *this = (*this - other); }
  TimeDelta operator-() const;

  // Integer factors saturate; floating-point factors truncate toward zero and
  // saturate (NaN gives zero).
  TimeDelta operator*(int64_t a) const;
  // Without the int overloads, a call such as delta * 2 would be ambiguous, since int converts
  // equally well to int64_t and to double.
  TimeDelta operator*(int a) const { return *this * static_cast<int64_t>(a); }
  TimeDelta operator*(double a) const;
  TimeDelta operator/(int64_t a) const;
  TimeDelta operator/(int a) const { return *this / static_cast<int64_t>(a); }
  TimeDelta operator/(double a) const;
  // The ratio in floating point; an infinite span counts as an infinity.
  double operator/(TimeDelta a) const;
  // Takes only a double, so an integer factor is converted too, and spans beyond 2^53 us (about
  // 285 years) may lose their lowest digits.
  TimeDelta& operator*=(double a) { return *this = (*this * a); }

  constexpr bool operator==(TimeDelta other) const { return delta_ == other.delta_; }
  // Comparing the raw counts also orders the infinities correctly: Min() is below and Max() above
  // every finite span.
  constexpr auto operator<=>(TimeDelta other) const { return delta_ <=> other.delta_; }

 private:
  // The point types build spans through the private constructor and read delta_ directly.
  friend class Time;
  friend class TimeTicks;
  constexpr explicit TimeDelta(int64_t delta) : delta_(delta) {}
  int64_t delta_ = 0;
};

namespace internal {
// The scales passed below are positive, so on overflow the sign of n picks the infinity.
// Milliseconds(9223372036854776) would need 9223372036854776000 us, just past the 64-bit limit,
// and gives Max().
constexpr TimeDelta ScaledMicroseconds(int64_t n, int64_t scale) {
  int64_t result = 0;
  if (__builtin_mul_overflow(n, scale, &result))
    return n > 0 ? TimeDelta::Max() : TimeDelta::Min();
  return TimeDelta::FromInternalValue(result);
}
}  // namespace internal

// Needs no scaling and so cannot overflow.
constexpr TimeDelta Microseconds(int64_t n) { return TimeDelta::FromInternalValue(n); }
constexpr TimeDelta Milliseconds(int64_t n) { return internal::ScaledMicroseconds(n, 1000); }
constexpr TimeDelta Seconds(int64_t n) { return internal::ScaledMicroseconds(n, 1000000); }
constexpr TimeDelta Minutes(int64_t n) { return internal::ScaledMicroseconds(n, 60000000); }
constexpr TimeDelta Hours(int64_t n) { return internal::ScaledMicroseconds(n, INT64_C(3600000000)); }
constexpr TimeDelta Days(int64_t n) { return internal::ScaledMicroseconds(n, INT64_C(86400000000)); }
// The floating-point versions keep fractions down to a microsecond: MillisecondsD(1.5) is 1500 us.
// Anything finer is truncated toward zero, and NaN gives a zero span.
TimeDelta MillisecondsD(double n);
TimeDelta SecondsD(double n);
TimeDelta MicrosecondsD(double n);

std::ostream& operator<<(std::ostream& os, TimeDelta delta);

// Wall-clock time: microseconds since 1601-01-01 00:00 UTC, as the platform
// keeps it. A zero value is the null time.
class Time {
 public:
  // Microseconds from 1601-01-01 to 1970-01-01: 134774 days of 86400 s are 11644473600 s.
  static constexpr int64_t kTimeTToMicrosecondsOffset = INT64_C(11644473600000000);
  static constexpr int64_t kMicrosecondsPerMillisecond = 1000;
  static constexpr int64_t kMicrosecondsPerSecond = 1000000;

  constexpr Time() = default;

  static Time Now();
  // The Unix epoch is an ordinary nonzero value, unlike the null time.
  static Time UnixEpoch() { return Time(kTimeTToMicrosecondsOffset); }
  static constexpr Time Max() { return Time(std::numeric_limits<int64_t>::max()); }
  static constexpr Time Min() { return Time(std::numeric_limits<int64_t>::min()); }
  static Time FromTimeT(int64_t tt);
  static Time FromTimeSpec(int64_t seconds, int64_t nanoseconds);
  // A zero delta gives the null time, because the epoch of this scale and null are the same value.
  static Time FromDeltaSinceWindowsEpoch(TimeDelta delta) { return Time(delta.delta_); }
  static Time FromMillisecondsSinceUnixEpoch(double ms);
  static constexpr Time FromInternalValue(int64_t us) { return Time(us); }

  // Null is an ordinary number to the operators: null plus 1 s is a real time in 1601, and null
  // sorts before every later date.
  constexpr bool is_null() const { return us_ == 0; }
  constexpr bool is_max() const { return us_ == std::numeric_limits<int64_t>::max(); }
  constexpr bool is_min() const { return us_ == std::numeric_limits<int64_t>::min(); }
  constexpr bool is_inf() const { return is_max() || is_min(); }
  constexpr int64_t ToInternalValue() const { return us_; }
  TimeDelta ToDeltaSinceWindowsEpoch() const { return TimeDelta(us_); }
  // Whole seconds since the Unix epoch, truncated toward zero: 1.5 s before the epoch gives -1.
  // Null gives 0 and the infinities the 64-bit extremes.
  int64_t ToTimeT() const;
  // Milliseconds since the Unix epoch with the fraction kept.
  double InMillisecondsFSinceUnixEpoch() const;
  // Whole milliseconds, truncated toward zero; null gives 0 and the
  // infinities the 64-bit extremes.
  int64_t InMillisecondsSinceUnixEpoch() const;

  Time operator+(TimeDelta delta) const;
  Time operator-(TimeDelta delta) const;
  TimeDelta operator-(Time other) const;
  Time& operator+=(TimeDelta delta) { return *this = (*this + delta); }

  constexpr bool operator==(Time other) const { return us_ == other.us_; }
  constexpr auto operator<=>(Time other) const { return us_ <=> other.us_; }

 private:
  // Explicit and private, so a bare integer cannot turn into a time by accident; callers go
  // through a named factory that states the unit and the epoch.
  constexpr explicit Time(int64_t us) : us_(us) {}
  int64_t us_ = 0;
};

// Monotonic time in microseconds from an arbitrary start.
class TimeTicks {
 public:
  constexpr TimeTicks() = default;

  // Readings are meaningful only relative to one another, so take the difference of two of them to
  // measure a duration.
  static TimeTicks Now();
  static constexpr TimeTicks FromInternalValue(int64_t us) { return TimeTicks(us); }
  static constexpr TimeTicks Max() { return TimeTicks(std::numeric_limits<int64_t>::max()); }
  static constexpr TimeTicks Min() { return TimeTicks(std::numeric_limits<int64_t>::min()); }

  constexpr bool is_null() const { return us_ == 0; }
  constexpr bool is_inf() const {
    return us_ == std::numeric_limits<int64_t>::max() ||
           us_ == std::numeric_limits<int64_t>::min();
  }
  constexpr int64_t ToInternalValue() const { return us_; }
  // The raw count as a span, with the infinities carried over; it equals the distance from a
  // default-constructed TimeTicks.
  TimeDelta since_origin() const { return TimeDelta(us_); }

  TimeTicks operator+(TimeDelta delta) const;
  TimeTicks operator-(TimeDelta delta) const;
  // Unlike Time's version, subtracting an infinity from itself gives zero here.
  TimeDelta operator-(TimeTicks other) const;
  TimeTicks& operator+=(TimeDelta delta) { return *this = (*this + delta); }

  constexpr bool operator==(TimeTicks other) const { return us_ == other.us_; }
  constexpr auto operator<=>(TimeTicks other) const { return us_ <=> other.us_; }

 private:
  constexpr explicit TimeTicks(int64_t us) : us_(us) {}
  int64_t us_ = 0;
};

std::ostream& operator<<(std::ostream& os, TimeTicks ticks);

namespace subtle {

using TimeNowFunction = Time (*)();
using TimeTicksNowFunction = TimeTicks (*)();

// Replaces the clocks behind Now() while alive; mock-time test environments
// use it so that time moves only when a test fast-forwards it.
class ScopedTimeClockOverrides {
 public:
  // Takes plain function pointers, which carry no state, so a replacement clock has to find its
  // data in globals. A null pointer leaves that clock on the system's.
  ScopedTimeClockOverrides(TimeNowFunction time_override,
                           TimeTicksNowFunction time_ticks_override);
  ScopedTimeClockOverrides(const ScopedTimeClockOverrides&) = delete;
  ScopedTimeClockOverrides& operator=(const ScopedTimeClockOverrides&) = delete;
  ~ScopedTimeClockOverrides();
};

// These two read the system clocks even while an override is installed, which lets a mock clock
// take its starting wall time from the real one.
Time TimeNowIgnoringOverride();
TimeTicks TimeTicksNowIgnoringOverride();

}  // namespace subtle
}  // namespace base

#endif  // BASE_TIME_TIME_H_
