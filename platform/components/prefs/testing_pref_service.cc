/*
 * Builds a PrefService from an empty simple registry and an in-memory store, so tests need no
 * file.
 */
#include "components/prefs/testing_pref_service.h"

#include "base/memory/scoped_refptr.h"
#include "components/prefs/in_memory_pref_store.h"

TestingPrefServiceSimple::TestingPrefServiceSimple()
    : PrefService(base::MakeRefCounted<PrefRegistrySimple>(),
                  std::make_unique<InMemoryPrefStore>()) {}

TestingPrefServiceSimple::~TestingPrefServiceSimple() = default;

// The cast holds because the constructor above created the registry as a PrefRegistrySimple.
PrefRegistrySimple* TestingPrefServiceSimple::registry() {
  return static_cast<PrefRegistrySimple*>(DeprecatedGetPrefRegistry());
}

// Goes straight to the store, so it skips the registration check and notifies no PrefService
// observers.
void TestingPrefServiceSimple::SetUserPrefUnchecked(std::string_view path, base::Value value) {
  user_pref_store()->SetValue(path, std::move(value), 0);
}
