/*
 * Provides a PrefService for tests that need a syncable registry but no file. The constructor
 * hands the base class a new registry and an in-memory store; tests then register keys through
 * registry() before they read or write them.
 */
#ifndef COMPONENTS_SYNC_PREFERENCES_TESTING_PREF_SERVICE_SYNCABLE_H_
#define COMPONENTS_SYNC_PREFERENCES_TESTING_PREF_SERVICE_SYNCABLE_H_

#include "base/memory/scoped_refptr.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/in_memory_pref_store.h"
#include "components/prefs/pref_service.h"

namespace sync_preferences {

// A profile-style PrefService (syncable registry) on an in-memory store.
class TestingPrefServiceSyncable : public PrefService {
 public:
  TestingPrefServiceSyncable()
      : PrefService(base::MakeRefCounted<user_prefs::PrefRegistrySyncable>(),
                    std::make_unique<InMemoryPrefStore>()) {}

  // The base class returns a plain PrefRegistry; the cast is valid because the constructor created
  // the syncable type.
  user_prefs::PrefRegistrySyncable* registry() {
    return static_cast<user_prefs::PrefRegistrySyncable*>(DeprecatedGetPrefRegistry());
  }
  // Opens the protected setter to tests, so observers of a registered key are told as usual.
  void SetManagedPref(std::string_view path, base::Value value) {
    SetManagedValue(path, std::move(value));
  }
};

}  // namespace sync_preferences

#endif  // COMPONENTS_SYNC_PREFERENCES_TESTING_PREF_SERVICE_SYNCABLE_H_
