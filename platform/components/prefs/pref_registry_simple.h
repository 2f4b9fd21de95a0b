/*
 * Offers one registration method per value type on top of PrefRegistry, so that callers need not
 * build a base::Value. The type of the default fixes the type of the key, and flags left out count
 * as 0.
 */
#ifndef COMPONENTS_PREFS_PREF_REGISTRY_SIMPLE_H_
#define COMPONENTS_PREFS_PREF_REGISTRY_SIMPLE_H_

#include <string>
#include <string_view>

#include "base/files/file_path.h"
#include "components/prefs/pref_registry.h"

class PrefRegistrySimple : public PrefRegistry {
 public:
  PrefRegistrySimple();
  PrefRegistrySimple(const PrefRegistrySimple&) = delete;
  PrefRegistrySimple& operator=(const PrefRegistrySimple&) = delete;

  void RegisterBooleanPref(std::string_view path, bool default_value, uint32_t flags = 0);
  void RegisterIntegerPref(std::string_view path, int default_value, uint32_t flags = 0);
  void RegisterDoublePref(std::string_view path, double default_value, uint32_t flags = 0);
  void RegisterStringPref(std::string_view path,
                          std::string_view default_value,
                          uint32_t flags = 0);
  // The key becomes a string key holding the path's text.
  void RegisterFilePathPref(std::string_view path,
                            const base::FilePath& default_value,
                            uint32_t flags = 0);
  // Without a default the key starts as an empty list; the overload below takes a filled one by
  // value, so a caller can move it in.
  void RegisterListPref(std::string_view path, uint32_t flags = 0);
  void RegisterListPref(std::string_view path, base::Value::List default_value,
                        uint32_t flags = 0);
  void RegisterDictionaryPref(std::string_view path, uint32_t flags = 0);
  void RegisterDictionaryPref(std::string_view path, base::Value::Dict default_value,
                              uint32_t flags = 0);

 protected:
  // Protected because the reference count ends the object's life, not a direct delete.
  ~PrefRegistrySimple() override;
  // The flags a subclass adds to every registration.
  virtual uint32_t AdjustFlags(uint32_t flags) const { return flags; }
};

#endif  // COMPONENTS_PREFS_PREF_REGISTRY_SIMPLE_H_
