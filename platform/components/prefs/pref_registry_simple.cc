/*
 * Turns typed defaults into base::Value and hands them to RegisterPreference, which stops on a key
 * registered before. Each method passes its flags through AdjustFlags first, so a subclass can
 * change them in one place for every type.
 */
#include "components/prefs/pref_registry_simple.h"

PrefRegistrySimple::PrefRegistrySimple() = default;
PrefRegistrySimple::~PrefRegistrySimple() = default;

void PrefRegistrySimple::RegisterBooleanPref(std::string_view path, bool v, uint32_t flags) {
  RegisterPreference(path, base::Value(v), AdjustFlags(flags));
}
void PrefRegistrySimple::RegisterIntegerPref(std::string_view path, int v, uint32_t flags) {
  RegisterPreference(path, base::Value(v), AdjustFlags(flags));
}
void PrefRegistrySimple::RegisterDoublePref(std::string_view path, double v, uint32_t flags) {
  RegisterPreference(path, base::Value(v), AdjustFlags(flags));
}
void PrefRegistrySimple::RegisterStringPref(std::string_view path,
                                            std::string_view v,
                                            uint32_t flags) {
  RegisterPreference(path, base::Value(v), AdjustFlags(flags));
}
void PrefRegistrySimple::RegisterFilePathPref(std::string_view path,
                                              const base::FilePath& v,
                                              uint32_t flags) {
  // Stored as the path's string, so the key has the string type and not one of its own.
  RegisterPreference(path, base::Value(v.value()), AdjustFlags(flags));
}
void PrefRegistrySimple::RegisterListPref(std::string_view path, uint32_t flags) {
  // An empty list, not an empty value: RegisterPreference refuses a value of no type, and this one
  // fixes the key as a list.
  RegisterPreference(path, base::Value(base::Value::List()), AdjustFlags(flags));
}
void PrefRegistrySimple::RegisterListPref(std::string_view path,
                                          base::Value::List v,
                                          uint32_t flags) {
  // Moved, not copied; the caller's list was already taken by value.
  RegisterPreference(path, base::Value(std::move(v)), AdjustFlags(flags));
}
void PrefRegistrySimple::RegisterDictionaryPref(std::string_view path, uint32_t flags) {
  // As for lists, the empty dictionary gives the key its type.
  RegisterPreference(path, base::Value(base::Value::Dict()), AdjustFlags(flags));
}
void PrefRegistrySimple::RegisterDictionaryPref(std::string_view path,
                                                base::Value::Dict v,
                                                uint32_t flags) {
  RegisterPreference(path, base::Value(std::move(v)), AdjustFlags(flags));
}
