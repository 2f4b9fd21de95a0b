/*
 * Sets a variable to a new value for the length of a scope and puts the old value back on
 * destruction, so the variable must outlive the object.
 */
#ifndef BASE_AUTO_RESET_H_
#define BASE_AUTO_RESET_H_

#include <utility>

namespace base {

template <typename T>
class AutoReset {
 public:
  template <typename U>
  AutoReset(T* scoped_variable, U&& new_value)
      : scoped_variable_(scoped_variable),
        original_value_(std::exchange(*scoped_variable, std::forward<U>(new_value))) {}
  AutoReset(const AutoReset&) = delete;
  AutoReset& operator=(const AutoReset&) = delete;
  ~AutoReset() { *scoped_variable_ = std::move(original_value_); }

 private:
  T* scoped_variable_;
  T original_value_;
};

}  // namespace base

#endif  // BASE_AUTO_RESET_H_
