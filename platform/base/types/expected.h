/*
 * Holds either a success value or an error in one variant, where index 0 is the value and index 1
 * the error. The wrappers ok and unexpected say which side is meant at construction, and the
 * accessors CHECK that side before reading it.
 */
#ifndef BASE_TYPES_EXPECTED_H_
#define BASE_TYPES_EXPECTED_H_

#include <utility>
#include <variant>

#include "base/check.h"

namespace base {

template <typename E>
class unexpected {
 public:
  explicit unexpected(E e) : error_(std::move(e)) {}
  const E& error() const& { return error_; }
  E&& error() && { return std::move(error_); }

 private:
  E error_;
};

template <typename T>
struct ok {
  explicit ok(T v) : value(std::move(v)) {}
  T value;
};

// A value or an error, as the platform's base::expected.
template <typename T, typename E>
class expected {
 public:
  // Implicit, so a function can simply return a T. Building by index rather than by type keeps
  // both sides distinct even when T and E are the same type.
  expected(T value) : data_(std::in_place_index<0>, std::move(value)) {}
  expected(ok<T> value) : data_(std::in_place_index<0>, std::move(value.value)) {}
  template <typename G>
  expected(unexpected<G> error) : data_(std::in_place_index<1>, std::move(error).error()) {}

  bool has_value() const { return data_.index() == 0; }
  explicit operator bool() const { return has_value(); }

  T& value() & {
    CHECK(has_value());
    return std::get<0>(data_);
  }
  const T& value() const& {
    CHECK(has_value());
    return std::get<0>(data_);
  }
  T&& value() && {
    CHECK(has_value());
    return std::move(std::get<0>(data_));
  }
  const E& error() const& {
    CHECK(!has_value());
    return std::get<1>(data_);
  }
  E&& error() && {
    CHECK(!has_value());
    return std::move(std::get<1>(data_));
  }
  // Never fails a CHECK: an error yields the fallback converted to T. The value is copied out, so
  // T must be copyable.
  template <typename U>
  T value_or(U&& fallback) const& {
    return has_value() ? std::get<0>(data_) : static_cast<T>(std::forward<U>(fallback));
  }

  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T&& operator*() && { return std::move(*this).value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

 private:
  std::variant<T, E> data_;
};

}  // namespace base

#endif  // BASE_TYPES_EXPECTED_H_
