#ifndef UI_BASE_CLASS_PROPERTY_H_
#define UI_BASE_CLASS_PROPERTY_H_

#include <map>
#include <memory>
#include <type_traits>
#include <utility>

namespace ui {

// A typed property key. Pointer-typed keys own their value: setting one
// stores a copy (or takes the unique_ptr), and the holder deletes it.
template <typename T>
struct ClassProperty {
  T default_value;
  const char* name;
};

namespace internal {
template <typename T>
struct IsUniquePtr : std::false_type {};
template <typename T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {};
}  // namespace internal

// Holds the properties set on one object.
class PropertyHandler {
 public:
  PropertyHandler() = default;
  PropertyHandler(const PropertyHandler&) = delete;
  PropertyHandler& operator=(const PropertyHandler&) = delete;
  virtual ~PropertyHandler() = default;

  template <typename T>
    requires(!std::is_pointer_v<T>)
  void SetProperty(const ClassProperty<T>* property, T value) {
    properties_[property] = std::make_unique<Holder<T>>(std::move(value));
  }

  template <typename T>
    requires(!std::is_pointer_v<T>)
  T GetProperty(const ClassProperty<T>* property) const {
    auto it = properties_.find(property);
    return it == properties_.end() ? property->default_value
                                   : static_cast<Holder<T>*>(it->second.get())->value;
  }

  // Owned pointer properties.
  template <typename T, typename V>
  void SetProperty(const ClassProperty<T*>* property, V&& value) {
    std::unique_ptr<T> owned;
    if constexpr (internal::IsUniquePtr<std::decay_t<V>>::value)
      owned = std::unique_ptr<T>(value.release());
    else
      owned = std::make_unique<T>(std::forward<V>(value));
    properties_[property] = std::make_unique<Holder<std::unique_ptr<T>>>(std::move(owned));
  }

  template <typename T>
  T* GetProperty(const ClassProperty<T*>* property) const {
    auto it = properties_.find(property);
    if (it == properties_.end())
      return property->default_value;
    return static_cast<Holder<std::unique_ptr<T>>*>(it->second.get())->value.get();
  }

  template <typename T>
  void ClearProperty(const ClassProperty<T>* property) {
    properties_.erase(property);
  }

 protected:
  // Deletes every owned value now, while the owner is still whole.
  void ClearProperties() { properties_.clear(); }

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
  };
  template <typename T>
  struct Holder : HolderBase {
    explicit Holder(T v) : value(std::move(v)) {}
    T value;
  };

  std::map<const void*, std::unique_ptr<HolderBase>> properties_;
};

}  // namespace ui

#endif  // UI_BASE_CLASS_PROPERTY_H_
