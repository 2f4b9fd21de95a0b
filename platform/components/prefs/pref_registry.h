#ifndef COMPONENTS_PREFS_PREF_REGISTRY_H_
#define COMPONENTS_PREFS_PREF_REGISTRY_H_

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/memory/ref_counted.h"
#include "base/values.h"

// The keys a preference store serves, each with its default value (which
// fixes the key's type) and flags. Defaults live only here, never in a file.
class PrefRegistry : public base::RefCountedThreadSafe<PrefRegistry> {
 public:
  enum PrefRegistrationFlags : uint32_t {
    NO_REGISTRATION_FLAGS = 0,
    // A change waits for the next ordinary write of the store's file.
    LOSSY_PREF = 1 << 8,
    // Set on the store of a profile whose Preferences file is public.
    PUBLIC = 1 << 9,
  };

  PrefRegistry();
  PrefRegistry(const PrefRegistry&) = delete;
  PrefRegistry& operator=(const PrefRegistry&) = delete;

  // The default of |path|, or null when it is not registered.
  const base::Value* GetDefaultValue(std::string_view path) const;
  uint32_t GetRegistrationFlags(std::string_view path) const;
  bool IsRegistered(std::string_view path) const;
  // Keys in the order they were registered.
  const std::vector<std::string>& registration_order() const { return order_; }

  // Registering a key twice is a programming error.
  void RegisterPreference(std::string_view path, base::Value default_value, uint32_t flags);

 protected:
  friend class base::RefCountedThreadSafe<PrefRegistry>;
  virtual ~PrefRegistry();

 private:
  struct Entry {
    base::Value default_value;
    uint32_t flags;
  };
  std::map<std::string, Entry, std::less<>> entries_;
  std::vector<std::string> order_;
};

#endif  // COMPONENTS_PREFS_PREF_REGISTRY_H_
