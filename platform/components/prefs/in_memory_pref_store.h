/*
 * Keeps values in one nested dictionary that goes away with the object. Reading reports success,
 * so no read error can come from this store, and the flags passed with a write change nothing.
 */
#ifndef COMPONENTS_PREFS_IN_MEMORY_PREF_STORE_H_
#define COMPONENTS_PREFS_IN_MEMORY_PREF_STORE_H_

#include "components/prefs/persistent_pref_store.h"

// A store with no file: for tests and for stores nobody keeps.
class InMemoryPrefStore : public PersistentPrefStore {
 public:
  InMemoryPrefStore() = default;

  const base::Value* GetValue(std::string_view key) const override {
    return values_.FindByDottedPath(key);
  }
  void SetValue(std::string_view key, base::Value value, uint32_t flags) override {
    values_.SetByDottedPath(key, std::move(value));
  }
  // Makes no pass over emptied parent dictionaries, which JsonPrefStore does.
  void RemoveValue(std::string_view key, uint32_t flags) override {
    values_.RemoveByDottedPath(key);
  }
  // Clears nothing, so values set earlier outlast a read.
  PrefReadError ReadPrefs() override { return PREF_READ_ERROR_NONE; }
  PrefReadError GetReadError() const override { return PREF_READ_ERROR_NONE; }
  void CommitPendingWrite() override {}
  const base::Value::Dict& GetValues() const override { return values_; }

 private:
  base::Value::Dict values_;
};

#endif  // COMPONENTS_PREFS_IN_MEMORY_PREF_STORE_H_
