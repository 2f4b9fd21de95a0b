#ifndef CHROME_COMMON_EXTENSIONS_API_SETTINGS_PRIVATE_H_
#define CHROME_COMMON_EXTENSIONS_API_SETTINGS_PRIVATE_H_

#include <optional>
#include <string>
#include <vector>

#include "base/values.h"

// The types of the settingsPrivate API's schema.
namespace extensions {
namespace api {
namespace settings_private {

enum class PrefType {
  kNone = 0,
  kBoolean = 1,
  kNumber = 2,
  kString = 3,
  kUrl = 4,
  kList = 5,
  kDictionary = 6,
};

// The schema's name of |type|: "BOOLEAN", ..., "" for kNone.
const char* ToString(PrefType type);

enum class ControlledBy {
  kNone = 0,
  kDevicePolicy,
  kUserPolicy,
  kOwner,
  kPrimaryUser,
  kExtension,
  kParent,
  kChildRestriction,
};
const char* ToString(ControlledBy controlled_by);

enum class Enforcement {
  kNone = 0,
  kEnforced,
  kRecommended,
  kParentSupervised,
};
const char* ToString(Enforcement enforcement);

// One preference as the API hands it out.
struct PrefObject {
  PrefObject();
  PrefObject(PrefObject&&);
  PrefObject& operator=(PrefObject&&);
  ~PrefObject();

  // "key", "type", "value", and the control fields only when set.
  base::Value::Dict ToValue() const;

  std::string key;
  PrefType type = PrefType::kNone;
  std::optional<base::Value> value;
  ControlledBy controlled_by = ControlledBy::kNone;
  Enforcement enforcement = Enforcement::kNone;
};

namespace OnPrefsChanged {

inline constexpr char kEventName[] = "settingsPrivate.onPrefsChanged";

// The event's arguments: one list of preference objects.
base::Value::List Create(const std::vector<PrefObject>& prefs);

}  // namespace OnPrefsChanged

}  // namespace settings_private
}  // namespace api
}  // namespace extensions

#endif  // CHROME_COMMON_EXTENSIONS_API_SETTINGS_PRIVATE_H_
