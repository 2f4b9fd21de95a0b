#ifndef BASE_FUNCTIONAL_FUNCTION_REF_H_
#define BASE_FUNCTIONAL_FUNCTION_REF_H_

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace base {

template <typename Signature>
class FunctionRef;

// A non-owning reference to something callable, for a parameter that is
// called during the call and never kept. The referred-to callable must
// outlive the FunctionRef (a lambda written at the call site does).
template <typename R, typename... Args>
class FunctionRef<R(Args...)> {
 public:
  template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> &&
             !std::is_function_v<std::remove_reference_t<F>> &&
             std::is_invocable_r_v<R, F&, Args...>)
  // NOLINTNEXTLINE(google-explicit-constructor)
  FunctionRef(F&& functor)
      : object_(const_cast<void*>(static_cast<const void*>(std::addressof(functor)))),
        invoker_([](void* object, Args... args) -> R {
          return std::invoke(*static_cast<std::remove_reference_t<F>*>(object),
                             std::forward<Args>(args)...);
        }) {}

  // NOLINTNEXTLINE(google-explicit-constructor)
  FunctionRef(R (*function)(Args...))
      : function_(function) {}

  FunctionRef(const FunctionRef&) = default;
  FunctionRef& operator=(const FunctionRef&) = delete;

  R operator()(Args... args) const {
    if (function_)
      return function_(std::forward<Args>(args)...);
    return invoker_(object_, std::forward<Args>(args)...);
  }

 private:
  void* object_ = nullptr;
  R (*function_)(Args...) = nullptr;
  R (*invoker_)(void*, Args...) = nullptr;
};

}  // namespace base

#endif  // BASE_FUNCTIONAL_FUNCTION_REF_H_
