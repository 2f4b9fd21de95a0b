/*
 * Defines two callback handles over a type-erased bound state. A OnceCallback owns its state alone
 * and gives it up when run, while copies of a RepeatingCallback share one state and can run it
 * repeatedly. Both CHECK that a state is present before running, and both report a null callback
 * as cancelled. A repeating callback turns into a once callback through SharedStateAdapter, which
 * holds a share of the state behind a unique owner.
 */
#ifndef BASE_FUNCTIONAL_CALLBACK_H_
#define BASE_FUNCTIONAL_CALLBACK_H_

#include <memory>
#include <utility>

#include "base/check.h"
#include "base/functional/callback_forward.h"

namespace base {
namespace internal {

// The type-erased state of a bound callback. A bound weak receiver makes the
// state cancelled once the receiver is gone.
template <typename R, typename... Args>
class BindStateBase {
 public:
  virtual ~BindStateBase() = default;
  // Args belong to the class, so Args&& is not a forwarding reference: it is an rvalue reference
  // unless the parameter type is itself an lvalue reference.
  virtual R RunOnce(Args&&... args) = 0;
  virtual R RunRepeating(Args&&... args) = 0;
  virtual bool IsCancelled() const = 0;
};

}  // namespace internal

template <typename R, typename... Args>
class OnceCallback<R(Args...)> {
 public:
  using State = internal::BindStateBase<R, Args...>;

  OnceCallback() = default;
  OnceCallback(std::nullptr_t) {}
  explicit OnceCallback(std::unique_ptr<State> state) : state_(std::move(state)) {}
  OnceCallback(OnceCallback&&) noexcept = default;
  OnceCallback& operator=(OnceCallback&&) noexcept = default;
  OnceCallback(const OnceCallback&) = delete;
  OnceCallback& operator=(const OnceCallback&) = delete;

  // A repeating callback converts to a once callback, as in the platform.
  OnceCallback(RepeatingCallback<R(Args...)> other);

  bool is_null() const { return !state_; }
  explicit operator bool() const { return !is_null(); }
  void Reset() { state_.reset(); }
  bool IsCancelled() const { return !state_ || state_->IsCancelled(); }
  bool MaybeValid() const { return !IsCancelled(); }

  R Run(Args... args) && {
    CHECK(state_) << "Running a null callback";
    // The callback is null before the callee starts, and the local owner keeps the bound arguments
    // alive until RunOnce() returns, even if the callee destroys or reassigns the callback.
    std::unique_ptr<State> state = std::move(state_);
    return state->RunOnce(std::forward<Args>(args)...);
  }

 private:
  template <typename>
  friend class RepeatingCallback;
  std::unique_ptr<State> state_;
};

template <typename R, typename... Args>
class RepeatingCallback<R(Args...)> {
 public:
  using State = internal::BindStateBase<R, Args...>;

  RepeatingCallback() = default;
  RepeatingCallback(std::nullptr_t) {}
  explicit RepeatingCallback(std::shared_ptr<State> state) : state_(std::move(state)) {}

  bool is_null() const { return !state_; }
  explicit operator bool() const { return !is_null(); }
  void Reset() { state_.reset(); }
  bool IsCancelled() const { return !state_ || state_->IsCancelled(); }
  bool MaybeValid() const { return !IsCancelled(); }

  R Run(Args... args) const& {
    CHECK(state_) << "Running a null callback";
    // Keep the state alive if the callee resets the callback it runs from.
    std::shared_ptr<State> state = state_;
    return state->RunRepeating(std::forward<Args>(args)...);
  }
  R Run(Args... args) && {
    CHECK(state_) << "Running a null callback";
    // Gives up only this handle's share; other copies can still run.
    std::shared_ptr<State> state = std::move(state_);
    return state->RunRepeating(std::forward<Args>(args)...);
  }

  // Compares identity: copies are equal and so are two null callbacks, but binding the same
  // function twice gives unequal ones.
  bool operator==(const RepeatingCallback& other) const { return state_ == other.state_; }

 private:
  // The converting constructor of OnceCallback moves state_ out of here.
  template <typename>
  friend class OnceCallback;
  std::shared_ptr<State> state_;
};

namespace internal {

// Adapts a shared repeating state to the unique ownership of a once callback.
template <typename R, typename... Args>
class SharedStateAdapter : public BindStateBase<R, Args...> {
 public:
  explicit SharedStateAdapter(std::shared_ptr<BindStateBase<R, Args...>> state)
      : state_(std::move(state)) {}
  R RunOnce(Args&&... args) override {
    // Runs as repeating so that the bound arguments are not moved out; another copy may still need
    // them.
    return state_->RunRepeating(std::forward<Args>(args)...);
  }
  R RunRepeating(Args&&... args) override {
    return state_->RunRepeating(std::forward<Args>(args)...);
  }
  bool IsCancelled() const override { return state_->IsCancelled(); }

 private:
  std::shared_ptr<BindStateBase<R, Args...>> state_;
};

}  // namespace internal

template <typename R, typename... Args>
OnceCallback<R(Args...)>::OnceCallback(RepeatingCallback<R(Args...)> other) {
  // A null callback must stay null: an adapter around a null state would make is_null() false and
  // then dereference null on Run().
  if (other.state_) {
    state_ = std::make_unique<internal::SharedStateAdapter<R, Args...>>(
        std::move(other.state_));
  }
}

}  // namespace base

#endif  // BASE_FUNCTIONAL_CALLBACK_H_
