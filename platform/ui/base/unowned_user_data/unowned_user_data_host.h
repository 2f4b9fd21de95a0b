#ifndef UI_BASE_UNOWNED_USER_DATA_UNOWNED_USER_DATA_HOST_H_
#define UI_BASE_UNOWNED_USER_DATA_UNOWNED_USER_DATA_HOST_H_

#include <map>

namespace ui {

// The key of one kind of unowned user data; a class declares one with
// DECLARE_USER_DATA and its address is the key.
template <typename T>
class UnownedUserDataKey {
 public:
  constexpr UnownedUserDataKey() = default;
};

// Lets an object (a browser window) be asked for features that others own,
// by key. Holds no ownership: each entry is removed by its owner's
// ScopedUnownedUserData before the feature dies.
class UnownedUserDataHost {
 public:
  UnownedUserDataHost();
  UnownedUserDataHost(const UnownedUserDataHost&) = delete;
  UnownedUserDataHost& operator=(const UnownedUserDataHost&) = delete;
  ~UnownedUserDataHost();

  void Set(const void* key, void* data);
  void Erase(const void* key);
  void* Get(const void* key) const;

 private:
  std::map<const void*, void*> entries_;
};

}  // namespace ui

// In a class: declares the key |kDataKeyImpl| under which hosts find it.
#define DECLARE_USER_DATA(T) static const ::ui::UnownedUserDataKey<T> kDataKeyImpl
// In the class's source file.
#define DEFINE_USER_DATA(T) const ::ui::UnownedUserDataKey<T> T::kDataKeyImpl

#endif  // UI_BASE_UNOWNED_USER_DATA_UNOWNED_USER_DATA_HOST_H_
