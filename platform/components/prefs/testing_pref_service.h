#ifndef COMPONENTS_PREFS_TESTING_PREF_SERVICE_H_
#define COMPONENTS_PREFS_TESTING_PREF_SERVICE_H_

#include <string_view>

#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"

// A PrefService on an in-memory store with a registry tests add to, and
// setters for values imposed from above (policy).
class TestingPrefServiceSimple : public PrefService {
 public:
  TestingPrefServiceSimple();
  TestingPrefServiceSimple(const TestingPrefServiceSimple&) = delete;
  TestingPrefServiceSimple& operator=(const TestingPrefServiceSimple&) = delete;
  ~TestingPrefServiceSimple() override;

  PrefRegistrySimple* registry();

  void SetManagedPref(std::string_view path, base::Value value) {
    SetManagedValue(path, std::move(value));
  }
  void RemoveManagedPref(std::string_view path) { RemoveManagedValue(path); }
  void SetUserPref(std::string_view path, base::Value value) { Set(path, value); }
  // Puts a value into the user store without the type check, as a damaged
  // file or another program could.
  void SetUserPrefUnchecked(std::string_view path, base::Value value);
};

#endif  // COMPONENTS_PREFS_TESTING_PREF_SERVICE_H_
