/*
 * Turns preference objects into the values that the settingsPrivate API sends out. The ToString
 * overloads map enumerators to the schema's strings, PrefObject::ToValue uses them to build one
 * dictionary, and OnPrefsChanged::Create gathers such dictionaries into event arguments.
 */
#include "chrome/common/extensions/api/settings_private.h"

namespace extensions {
namespace api {
namespace settings_private {

const char* ToString(PrefType type) {
  switch (type) {
    case PrefType::kNone:
      return "";
    case PrefType::kBoolean:
      return "BOOLEAN";
    case PrefType::kNumber:
      return "NUMBER";
    case PrefType::kString:
      return "STRING";
    case PrefType::kUrl:
      return "URL";
    case PrefType::kList:
      return "LIST";
    case PrefType::kDictionary:
      return "DICTIONARY";
  }
  // Reached only by a number outside the enumerators. With no default case, compilers can warn
  // when a new enumerator is left out of the switch.
  return "";
}

const char* ToString(ControlledBy controlled_by) {
  switch (controlled_by) {
    case ControlledBy::kNone:
      return "";
    case ControlledBy::kDevicePolicy:
      return "DEVICE_POLICY";
    case ControlledBy::kUserPolicy:
      return "USER_POLICY";
    case ControlledBy::kOwner:
      return "OWNER";
    case ControlledBy::kPrimaryUser:
      return "PRIMARY_USER";
    case ControlledBy::kExtension:
      return "EXTENSION";
    case ControlledBy::kParent:
      return "PARENT";
    case ControlledBy::kChildRestriction:
      return "CHILD_RESTRICTION";
  }
  return "";
}

const char* ToString(Enforcement enforcement) {
  switch (enforcement) {
    case Enforcement::kNone:
      return "";
    case Enforcement::kEnforced:
      return "ENFORCED";
    case Enforcement::kRecommended:
      return "RECOMMENDED";
    case Enforcement::kParentSupervised:
      return "PARENT_SUPERVISED";
  }
  return "";
}

PrefObject::PrefObject() = default;
// Objects can be moved but not copied, as base::Value itself has no copy constructor.
PrefObject::PrefObject(PrefObject&&) = default;
PrefObject& PrefObject::operator=(PrefObject&&) = default;
PrefObject::~PrefObject() = default;

// An uncontrolled boolean that is on becomes {"key": ..., "type": "BOOLEAN", "value": true}. The
// type is written even for kNone, as an empty string.
base::Value::Dict PrefObject::ToValue() const {
  base::Value::Dict dict;
  dict.Set("key", key);
  dict.Set("type", ToString(type));
  // Cloned because this method is const and the object keeps its own value.
  if (value)
    dict.Set("value", value->Clone());
  if (controlled_by != ControlledBy::kNone)
    dict.Set("controlledBy", ToString(controlled_by));
  if (enforcement != Enforcement::kNone)
    dict.Set("enforcement", ToString(enforcement));
  return dict;
}

namespace OnPrefsChanged {

base::Value::List Create(const std::vector<PrefObject>& prefs) {
  base::Value::List list;
  for (const PrefObject& pref : prefs)
    list.Append(pref.ToValue());
  // The list is wrapped once more, as it is the event's single argument: two preferences give [[a,
  // b]], and none give [[]].
  base::Value::List args;
  args.Append(std::move(list));
  return args;
}

}  // namespace OnPrefsChanged

}  // namespace settings_private
}  // namespace api
}  // namespace extensions
