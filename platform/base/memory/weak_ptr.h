#ifndef BASE_MEMORY_WEAK_PTR_H_
#define BASE_MEMORY_WEAK_PTR_H_

#include <atomic>
#include <cstddef>
#include <memory>

namespace base {
namespace internal {

// Shared between a factory and its weak pointers; cleared when the factory
// invalidates them or goes away.
struct WeakReferenceFlag {
  std::atomic<bool> valid{true};
};

}  // namespace internal

template <typename T>
class WeakPtr {
 public:
  WeakPtr() = default;
  WeakPtr(std::nullptr_t) {}
  template <typename U>
  WeakPtr(const WeakPtr<U>& other) : flag_(other.flag_), ptr_(other.ptr_) {}

  T* get() const { return (flag_ && flag_->valid.load()) ? ptr_ : nullptr; }
  T& operator*() const { return *get(); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool MaybeValid() const { return flag_ && flag_->valid.load(); }
  bool WasInvalidated() const { return flag_ && !flag_->valid.load(); }
  void reset() {
    flag_.reset();
    ptr_ = nullptr;
  }

 private:
  template <typename U>
  friend class WeakPtr;
  template <typename U>
  friend class WeakPtrFactory;
  WeakPtr(std::shared_ptr<internal::WeakReferenceFlag> flag, T* ptr)
      : flag_(std::move(flag)), ptr_(ptr) {}

  std::shared_ptr<internal::WeakReferenceFlag> flag_;
  T* ptr_ = nullptr;
};

template <typename T>
bool operator==(const WeakPtr<T>& weak_ptr, std::nullptr_t) {
  return weak_ptr.get() == nullptr;
}

// Hands out weak pointers to one object; declare it as the object's last
// member so weak pointers die before the rest of the object.
template <typename T>
class WeakPtrFactory {
 public:
  explicit WeakPtrFactory(T* ptr) : ptr_(ptr) {}
  WeakPtrFactory(const WeakPtrFactory&) = delete;
  WeakPtrFactory& operator=(const WeakPtrFactory&) = delete;
  ~WeakPtrFactory() { InvalidateWeakPtrs(); }

  WeakPtr<T> GetWeakPtr() {
    if (!flag_)
      flag_ = std::make_shared<internal::WeakReferenceFlag>();
    return WeakPtr<T>(flag_, ptr_);
  }
  void InvalidateWeakPtrs() {
    if (flag_) {
      flag_->valid = false;
      flag_.reset();
    }
  }
  bool HasWeakPtrs() const { return flag_ && flag_.use_count() > 1; }

 private:
  T* ptr_;
  std::shared_ptr<internal::WeakReferenceFlag> flag_;
};

}  // namespace base

#endif  // BASE_MEMORY_WEAK_PTR_H_
