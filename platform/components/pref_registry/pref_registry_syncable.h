#ifndef COMPONENTS_PREF_REGISTRY_PREF_REGISTRY_SYNCABLE_H_
#define COMPONENTS_PREF_REGISTRY_PREF_REGISTRY_SYNCABLE_H_

#include "components/prefs/pref_registry_simple.h"

namespace user_prefs {

// The registry of a profile's preferences. The sync flags hand a key to
// preference synchronisation; nothing here synchronises, but the flags are
// kept so registrations read as they do in the platform.
class PrefRegistrySyncable : public PrefRegistrySimple {
 public:
  enum PrefRegistrationFlags : uint32_t {
    NO_REGISTRATION_FLAGS = 0,
    SYNCABLE_PREF = 1 << 0,
    SYNCABLE_PRIORITY_PREF = 1 << 1,
  };

  PrefRegistrySyncable() = default;

 protected:
  ~PrefRegistrySyncable() override = default;
};

}  // namespace user_prefs

#endif  // COMPONENTS_PREF_REGISTRY_PREF_REGISTRY_SYNCABLE_H_
