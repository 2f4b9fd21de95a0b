/*
 * Packs a callable and its leading arguments into a heap-allocated BindState that a callback owns.
 * FunctorTraits lists the callable's parameters, DropTypeList strikes those already bound, and the
 * rest become the callback's own signature. When the callback runs, the state passes its bound
 * values through Unwrap(), which turns wrappers and weak pointers into raw pointers, and appends
 * the caller's arguments. An object passed through Unretained() must stay alive as long as the
 * callback may run.
 */
#ifndef BASE_FUNCTIONAL_BIND_H_
#define BASE_FUNCTIONAL_BIND_H_

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"

namespace base {
namespace internal {

template <typename T>
struct UnretainedWrapper {
  T* ptr;
};

template <typename T>
struct OwnedWrapper {
  // Shared ownership keeps the wrapper copyable; the object dies with the last copy.
  std::shared_ptr<T> ptr;
};

template <typename... Ts>
struct TypeList {};

template <typename T>
struct IsWeakPtr : std::false_type {};
template <typename T>
struct IsWeakPtr<WeakPtr<T>> : std::true_type {};

template <typename Sig>
struct LambdaTraits;
template <typename R, typename C, typename... A>
struct LambdaTraits<R (C::*)(A...) const> {
  using ReturnType = R;
  using RunArgs = TypeList<A...>;
  static constexpr bool kIsMethod = false;
};
template <typename R, typename C, typename... A>
struct LambdaTraits<R (C::*)(A...)> {
  using ReturnType = R;
  using RunArgs = TypeList<A...>;
  static constexpr bool kIsMethod = false;
};

template <typename F, typename = void>
struct FunctorTraits;

template <typename R, typename... A>
struct FunctorTraits<R (*)(A...)> {
  using ReturnType = R;
  using RunArgs = TypeList<A...>;
  static constexpr bool kIsMethod = false;
};
// The receiver counts as the first parameter, so binding an object pointer strikes it like any
// other argument.
template <typename R, typename C, typename... A>
struct FunctorTraits<R (C::*)(A...)> {
  using ReturnType = R;
  using RunArgs = TypeList<C*, A...>;
  static constexpr bool kIsMethod = true;
};
template <typename R, typename C, typename... A>
struct FunctorTraits<R (C::*)(A...) const> {
  using ReturnType = R;
  using RunArgs = TypeList<const C*, A...>;
  static constexpr bool kIsMethod = true;
};
template <typename R, typename... A>
struct FunctorTraits<OnceCallback<R(A...)>> {
  using ReturnType = R;
  using RunArgs = TypeList<A...>;
  static constexpr bool kIsMethod = false;
};
template <typename R, typename... A>
struct FunctorTraits<RepeatingCallback<R(A...)>> {
  using ReturnType = R;
  using RunArgs = TypeList<A...>;
  static constexpr bool kIsMethod = false;
};
// Covers lambdas and other types with a single, non-template operator(). For an overloaded one the
// address is ambiguous and this match drops out.
template <typename F>
struct FunctorTraits<F, std::void_t<decltype(&F::operator())>>
    : LambdaTraits<decltype(&F::operator())> {};

template <size_t N, typename List>
struct DropTypeList {
  using Type = List;
};
// Each step removes one type from the front: N = 1 turns the list string, int, string* into int,
// string*. The constraint stops the match at N = 0, where N - 1 would wrap around.
template <size_t N, typename T, typename... Ts>
  requires(N > 0)
struct DropTypeList<N, TypeList<T, Ts...>> : DropTypeList<N - 1, TypeList<Ts...>> {};

template <typename T>
T&& Unwrap(T&& value) {
  return std::forward<T>(value);
}
template <typename T>
T* Unwrap(UnretainedWrapper<T>& w) {
  return w.ptr;
}
// A once state passes its wrappers as rvalues. Without this overload the forwarding one above
// would match and hand the wrapper itself to the callee.
template <typename T>
T* Unwrap(UnretainedWrapper<T>&& w) {
  return w.ptr;
}
template <typename T>
T* Unwrap(OwnedWrapper<T>& w) {
  return w.ptr.get();
}
// get() leaves ownership in the bound tuple, so the object stays alive during the call.
template <typename T>
T* Unwrap(OwnedWrapper<T>&& w) {
  return w.ptr.get();
}
// Only a method's receiver is tested before the call; a weak pointer bound in another position can
// reach the callee as null.
template <typename T>
T* Unwrap(WeakPtr<T>& w) {
  return w.get();
}
template <typename T>
T* Unwrap(WeakPtr<T>&& w) {
  return w.get();
}

template <typename T>
struct IsOnceCallback : std::false_type {};
template <typename S>
struct IsOnceCallback<OnceCallback<S>> : std::true_type {};
template <typename T>
struct IsRepeatingCallback : std::false_type {};
template <typename S>
struct IsRepeatingCallback<RepeatingCallback<S>> : std::true_type {};

template <bool kOnce, typename F, typename R, typename RunArgsList, typename... Bound>
class BindState;

// kOnce: the state of a once callback, whose bound arguments are moved into
// the call; a repeating callback's are passed as lvalues and kept.
template <bool kOnce, typename F, typename R, typename... RunArgs, typename... Bound>
class BindState<kOnce, F, R, TypeList<RunArgs...>, Bound...>
    : public BindStateBase<R, RunArgs...> {
 public:
  template <typename FF, typename... BB>
  explicit BindState(FF&& functor, BB&&... bound)
      : functor_(std::forward<FF>(functor)), bound_(std::forward<BB>(bound)...) {}

  R RunOnce(RunArgs&&... args) override {
    if constexpr (kOnce) {
      return std::apply(
          [&](auto&... bound) -> R {
            // std::move only casts here. The values stay in bound_ until a parameter is
            // constructed from them, so Call() can still test the weak receiver there.
            return Call(std::move(bound)..., std::forward<RunArgs>(args)...);
          },
          bound_);
    } else {
      return RunRepeating(std::forward<RunArgs>(args)...);
    }
  }

  R RunRepeating(RunArgs&&... args) override {
    // The lvalue call below is discarded for a once state, because a bound move-only value such as
    // a std::unique_ptr would not compile when passed by value as an lvalue.
    if constexpr (kOnce) {
      NOTREACHED() << "a once callback runs once";
    } else {
      return std::apply(
          [&](auto&... bound) -> R { return Call(bound..., std::forward<RunArgs>(args)...); },
          bound_);
    }
  }

  bool IsCancelled() const override {
    if constexpr (kWeakReceiver) {
      return !std::get<0>(bound_).get();
    } else if constexpr (IsOnceCallback<F>::value || IsRepeatingCallback<F>::value) {
      return functor_.IsCancelled();
    } else {
      return false;
    }
  }

 private:
  static constexpr bool kWeakReceiver = [] {
    // if constexpr keeps tuple_element_t from being formed for an empty pack. A weak pointer bound
    // to a lambda or a plain function is an ordinary argument and cancels nothing.
    if constexpr (sizeof...(Bound) > 0 && FunctorTraits<F>::kIsMethod) {
      return IsWeakPtr<std::tuple_element_t<0, std::tuple<Bound...>>>::value;
    } else {
      return false;
    }
  }();

  template <typename... A>
  R Call(A&&... a) {
    if constexpr (kWeakReceiver) {
      // A skipped call has no result to return.
      static_assert(std::is_void_v<R>,
                    "a callback bound to a weak receiver must return void");
      if (IsCancelled())
        return;
    }
    if constexpr (IsOnceCallback<F>::value) {
      // Running a once callback consumes it, hence the move; BindRepeating() refuses such functors
      // at compile time.
      return std::move(functor_).Run(Unwrap(std::forward<A>(a))...);
    } else if constexpr (IsRepeatingCallback<F>::value) {
      return functor_.Run(Unwrap(std::forward<A>(a))...);
    } else {
      return std::invoke(functor_, Unwrap(std::forward<A>(a))...);
    }
  }

  F functor_;
  std::tuple<Bound...> bound_;
};

// Types are decayed for storage, so a string literal is kept as a const char*. Binding one
// std::string to int(const std::string&, int, std::string*) leaves the signature int(int,
// std::string*).
template <typename F, typename... Bound>
struct BindTypes {
  using Functor = std::decay_t<F>;
  using Traits = FunctorTraits<Functor>;
  using R = typename Traits::ReturnType;
  using Remaining = typename DropTypeList<sizeof...(Bound), typename Traits::RunArgs>::Type;
  template <typename List>
  struct Make;
  template <typename... A>
  struct Make<TypeList<A...>> {
    using Signature = R(A...);
    template <bool kOnce>
    using State = BindState<kOnce, Functor, R, TypeList<A...>, std::decay_t<Bound>...>;
  };
  using Signature = typename Make<Remaining>::Signature;
  template <bool kOnce>
  using State = typename Make<Remaining>::template State<kOnce>;
};

}  // namespace internal

template <typename F, typename... Bound>
auto BindOnce(F&& functor, Bound&&... bound) {
  using Types = internal::BindTypes<F, Bound...>;
  using Callback = OnceCallback<typename Types::Signature>;
  return Callback(std::make_unique<typename Types::template State<true>>(std::forward<F>(functor),
                                                         std::forward<Bound>(bound)...));
}

template <typename F, typename... Bound>
auto BindRepeating(F&& functor, Bound&&... bound) {
  static_assert(!internal::IsOnceCallback<std::decay_t<F>>::value,
                "a once callback cannot be bound into a repeating one");
  using Types = internal::BindTypes<F, Bound...>;
  using Callback = RepeatingCallback<typename Types::Signature>;
  // Copies of the callback share this one state, including anything a mutable functor changes in
  // itself.
  return Callback(std::make_shared<typename Types::template State<false>>(std::forward<F>(functor),
                                                         std::forward<Bound>(bound)...));
}

template <typename T>
internal::UnretainedWrapper<T> Unretained(T* ptr) {
  return {ptr};
}

// Takes ownership: ptr must be deletable with delete and have no other owner.
template <typename T>
internal::OwnedWrapper<T> Owned(T* ptr) {
  return {std::shared_ptr<T>(ptr)};
}
template <typename T>
internal::OwnedWrapper<T> Owned(std::unique_ptr<T> ptr) {
  return {std::shared_ptr<T>(std::move(ptr))};
}

}  // namespace base

#endif  // BASE_FUNCTIONAL_BIND_H_
