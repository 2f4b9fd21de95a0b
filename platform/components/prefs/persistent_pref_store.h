#ifndef COMPONENTS_PREFS_PERSISTENT_PREF_STORE_H_
#define COMPONENTS_PREFS_PERSISTENT_PREF_STORE_H_

#include <string>
#include <string_view>

#include "base/values.h"

// Where a PrefService keeps the values written to it (the user's values).
// Keys are dotted paths, kept as nested dictionaries.
class PersistentPrefStore {
 public:
  enum PrefReadError {
    PREF_READ_ERROR_NONE = 0,
    PREF_READ_ERROR_JSON_PARSE = 1,
    PREF_READ_ERROR_JSON_TYPE = 2,
    PREF_READ_ERROR_ACCESS_DENIED = 3,
    PREF_READ_ERROR_FILE_OTHER = 4,
    PREF_READ_ERROR_FILE_LOCKED = 5,
    PREF_READ_ERROR_NO_FILE = 6,
  };

  virtual ~PersistentPrefStore() = default;

  virtual const base::Value* GetValue(std::string_view key) const = 0;
  // |flags| are the key's registration flags (the lossy flag defers the file
  // write).
  virtual void SetValue(std::string_view key, base::Value value, uint32_t flags) = 0;
  virtual void RemoveValue(std::string_view key, uint32_t flags) = 0;
  virtual PrefReadError ReadPrefs() = 0;
  virtual PrefReadError GetReadError() const = 0;
  // Writes what is pending now.
  virtual void CommitPendingWrite() = 0;
  virtual const base::Value::Dict& GetValues() const = 0;
};

#endif  // COMPONENTS_PREFS_PERSISTENT_PREF_STORE_H_
