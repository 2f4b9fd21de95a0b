#ifndef BASE_SUPPORTS_USER_DATA_H_
#define BASE_SUPPORTS_USER_DATA_H_

#include <map>
#include <memory>

namespace base {

// Lets an object carry data that other layers attach under a key (the
// address of a static in the layer that owns the data).
class SupportsUserData {
 public:
  class Data {
   public:
    virtual ~Data() = default;
  };

  SupportsUserData() = default;
  SupportsUserData(const SupportsUserData&) = delete;
  SupportsUserData& operator=(const SupportsUserData&) = delete;
  virtual ~SupportsUserData() = default;

  Data* GetUserData(const void* key) const {
    auto it = user_data_.find(key);
    return it == user_data_.end() ? nullptr : it->second.get();
  }
  void SetUserData(const void* key, std::unique_ptr<Data> data) {
    if (data)
      user_data_[key] = std::move(data);
    else
      user_data_.erase(key);
  }
  void RemoveUserData(const void* key) { user_data_.erase(key); }

 private:
  std::map<const void*, std::unique_ptr<Data>> user_data_;
};

}  // namespace base

#endif  // BASE_SUPPORTS_USER_DATA_H_
