/*
 * Holds entries in a map for lookup and their keys in a vector for order; RegisterPreference fills
 * both and nothing removes from either.
 */
#include "components/prefs/pref_registry.h"

#include "base/check.h"

PrefRegistry::PrefRegistry() = default;
PrefRegistry::~PrefRegistry() = default;

const base::Value* PrefRegistry::GetDefaultValue(std::string_view path) const {
  auto it = entries_.find(path);
  // Points into the map, whose nodes stay put, so later registrations leave the pointer valid
  // while the registry lives.
  return it == entries_.end() ? nullptr : &it->second.default_value;
}

uint32_t PrefRegistry::GetRegistrationFlags(std::string_view path) const {
  auto it = entries_.find(path);
  return it == entries_.end() ? NO_REGISTRATION_FLAGS : it->second.flags;
}

bool PrefRegistry::IsRegistered(std::string_view path) const {
  return entries_.find(path) != entries_.end();
}

void PrefRegistry::RegisterPreference(std::string_view path,
                                      base::Value default_value,
                                      uint32_t flags) {
  CHECK(!IsRegistered(path)) << "Trying to register a previously registered pref: " << path;
  // An empty value would leave the key without a type.
  CHECK(!default_value.is_none()) << "a pref needs a default value of its type: " << path;
  entries_.emplace(std::string(path), Entry{std::move(default_value), flags});
  order_.emplace_back(path);
}
