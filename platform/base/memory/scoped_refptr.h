/*
 * Holds one reference on an object that counts its own references through AddRef() and Release().
 * Copies add a reference, moves hand over the existing one, and destruction drops it; null is
 * allowed throughout.
 */
#ifndef BASE_MEMORY_SCOPED_REFPTR_H_
#define BASE_MEMORY_SCOPED_REFPTR_H_

#include <cstddef>
#include <utility>

template <typename T>
class scoped_refptr {
 public:
  scoped_refptr() = default;
  scoped_refptr(std::nullptr_t) {}
  scoped_refptr(T* p) : ptr_(p) {
    if (ptr_)
      ptr_->AddRef();
  }
  scoped_refptr(const scoped_refptr& r) : scoped_refptr(r.ptr_) {}
  template <typename U>
  scoped_refptr(const scoped_refptr<U>& r) : scoped_refptr(r.get()) {}
  scoped_refptr(scoped_refptr&& r) noexcept : ptr_(std::exchange(r.ptr_, nullptr)) {}
  template <typename U>
  scoped_refptr(scoped_refptr<U>&& r) noexcept : ptr_(r.release()) {}
  ~scoped_refptr() {
    if (ptr_)
      ptr_->Release();
  }
  // Taking `r` by value serves copy and move alike. After the swap `r` holds the old pointer and
  // releases it on destruction, so self-assignment is harmless.
  scoped_refptr& operator=(scoped_refptr r) noexcept {
    std::swap(ptr_, r.ptr_);
    return *this;
  }

  T* get() const { return ptr_; }
  T* operator->() const { return ptr_; }
  T& operator*() const { return *ptr_; }
  explicit operator bool() const { return ptr_ != nullptr; }
  // Gives up the pointer without calling Release(); the caller now owes that call.
  T* release() { return std::exchange(ptr_, nullptr); }
  void reset() { scoped_refptr().swap(*this); }
  void swap(scoped_refptr& r) noexcept { std::swap(ptr_, r.ptr_); }
  bool operator==(const scoped_refptr& r) const { return ptr_ == r.ptr_; }
  bool operator==(std::nullptr_t) const { return ptr_ == nullptr; }

 private:
  T* ptr_ = nullptr;
};

namespace base {
template <typename T, typename... Args>
scoped_refptr<T> MakeRefCounted(Args&&... args) {
  // With a count that starts at zero, as in RefCountedThreadSafe, this wrapping makes it one.
  return scoped_refptr<T>(new T(std::forward<Args>(args)...));
}
}  // namespace base

#endif  // BASE_MEMORY_SCOPED_REFPTR_H_
