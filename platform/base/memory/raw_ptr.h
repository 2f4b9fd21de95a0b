#ifndef BASE_MEMORY_RAW_PTR_H_
#define BASE_MEMORY_RAW_PTR_H_

#include <cstddef>
#include <functional>

// A non-owning pointer. The platform's version guards against dangling use;
// here it is a plain pointer with the same spelling, so product code reads as
// it does in the real tree.
template <typename T>
class raw_ptr {
 public:
  constexpr raw_ptr() = default;
  constexpr raw_ptr(std::nullptr_t) {}
  constexpr raw_ptr(T* ptr) : ptr_(ptr) {}
  template <typename U>
  constexpr raw_ptr(const raw_ptr<U>& other) : ptr_(other.get()) {}

  raw_ptr& operator=(T* ptr) {
    ptr_ = ptr;
    return *this;
  }
  raw_ptr& operator=(std::nullptr_t) {
    ptr_ = nullptr;
    return *this;
  }

  constexpr T* get() const { return ptr_; }
  constexpr operator T*() const { return ptr_; }
  constexpr T* operator->() const { return ptr_; }
  constexpr T& operator*() const { return *ptr_; }
  explicit constexpr operator bool() const { return ptr_ != nullptr; }

 private:
  T* ptr_ = nullptr;
};

template <typename T>
class raw_ref {
 public:
  explicit raw_ref(T& ref) : ptr_(&ref) {}
  T& operator*() const { return *ptr_; }
  T* operator->() const { return ptr_; }
  T& get() const { return *ptr_; }

 private:
  T* ptr_;
};

#endif  // BASE_MEMORY_RAW_PTR_H_
