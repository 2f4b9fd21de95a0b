#ifndef UI_BASE_UNOWNED_USER_DATA_SCOPED_UNOWNED_USER_DATA_H_
#define UI_BASE_UNOWNED_USER_DATA_SCOPED_UNOWNED_USER_DATA_H_

#include "ui/base/unowned_user_data/unowned_user_data_host.h"

namespace ui {

// Registers |data| in |host| under T::kDataKeyImpl for its own lifetime.
// Keep it as a member of T so the entry goes before T does.
template <typename T>
class ScopedUnownedUserData {
 public:
  ScopedUnownedUserData(UnownedUserDataHost& host, T& data) : host_(host) {
    host_.Set(&T::kDataKeyImpl, &data);
  }
  ScopedUnownedUserData(const ScopedUnownedUserData&) = delete;
  ScopedUnownedUserData& operator=(const ScopedUnownedUserData&) = delete;
  ~ScopedUnownedUserData() { host_.Erase(&T::kDataKeyImpl); }

  static T* Get(UnownedUserDataHost& host) {
    return static_cast<T*>(host.Get(&T::kDataKeyImpl));
  }
  static const T* Get(const UnownedUserDataHost& host) {
    return static_cast<const T*>(host.Get(&T::kDataKeyImpl));
  }

 private:
  UnownedUserDataHost& host_;
};

}  // namespace ui

#endif  // UI_BASE_UNOWNED_USER_DATA_SCOPED_UNOWNED_USER_DATA_H_
