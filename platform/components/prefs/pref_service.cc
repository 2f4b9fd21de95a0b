/*
 * Resolves each preference from three layers: managed values, the user store and the registry's
 * defaults. The typed getters go through GetCheckedValue, which checks registration and type, and
 * then GetEffectiveValue, which picks the layer. The typed setters go through SetUserPrefValue,
 * which checks, compares, stores and then calls NotifyObservers. Preference objects hold just a
 * key and a type and ask the service again on each call, so they never go stale when a value
 * changes. The user store is read once in the constructor and flushed in the destructor.
 */
#include "components/prefs/pref_service.h"

#include "base/check.h"
#include <algorithm>

#include "base/logging.h"

namespace {

// Supplies the type words for the CHECK messages below; the death tests match on them, for example
// "registered as integer". The final return covers a value outside the listed enumerators.
const char* TypeName(base::Value::Type type) {
  switch (type) {
    case base::Value::Type::NONE:
      return "none";
    case base::Value::Type::BOOLEAN:
      return "boolean";
    case base::Value::Type::INTEGER:
      return "integer";
    case base::Value::Type::DOUBLE:
      return "double";
    case base::Value::Type::STRING:
      return "string";
    case base::Value::Type::BINARY:
      return "binary";
    case base::Value::Type::DICT:
      return "dictionary";
    case base::Value::Type::LIST:
      return "list";
  }
  return "unknown";
}

}  // namespace

PrefService::Preference::Preference(const PrefService* service,
                                    std::string name,
                                    base::Value::Type type)
    : service_(service), name_(std::move(name)), type_(type) {}

const base::Value* PrefService::Preference::GetValue() const {
  return service_->GetEffectiveValue(name_, type_);
}

// Managed only when the imposed value has the registered type. One of another type does not count,
// which matches GetEffectiveValue passing it over.
bool PrefService::Preference::IsManaged() const {
  const base::Value* v = service_->managed_prefs_.FindByDottedPath(name_);
  return v && v->type() == type_;
}

// A managed value hides the user's, so this is false while one is in force even if the user store
// also holds a value.
bool PrefService::Preference::IsUserControlled() const {
  if (IsManaged())
    return false;
  const base::Value* v = service_->user_prefs_->GetValue(name_);
  return v && v->type() == type_;
}

// Tells where the value comes from, not what it equals: a user value of 4096 over a default of
// 4096 is still user controlled, so this returns false.
bool PrefService::Preference::IsDefaultValue() const {
  return !IsManaged() && !IsUserControlled();
}

uint32_t PrefService::Preference::registration_flags() const {
  return service_->registry_->GetRegistrationFlags(name_);
}

PrefService::PrefService(scoped_refptr<PrefRegistry> registry,
                         std::unique_ptr<PersistentPrefStore> user_prefs)
    : registry_(std::move(registry)), user_prefs_(std::move(user_prefs)) {
  // Uses the member because the parameter has been moved from by now. Reading here means the
  // stored values are loaded before a getter can run; the result is kept for
  // GetInitializationStatus.
  read_error_ = user_prefs_->ReadPrefs();
}

PrefService::~PrefService() {
  // Flushes while the store member still exists, so that changes not yet written are handed over
  // before destruction.
  CommitPendingWrite();
}

// Builds Preference objects on first request and caches them, which is why the map is mutable.
// Entries are not erased while the service lives, so a returned pointer stays valid that long. The
// type is taken from the default at that first lookup.
const PrefService::Preference* PrefService::FindPreference(std::string_view path) const {
  auto it = preferences_.find(path);
  if (it != preferences_.end())
    return it->second.get();
  const base::Value* default_value = registry_->GetDefaultValue(path);
  // A miss is not cached, so a key registered later is found by the next call.
  if (!default_value)
    return nullptr;
  auto pref = std::make_unique<Preference>(this, std::string(path), default_value->type());
  const Preference* raw = pref.get();
  preferences_.emplace(std::string(path), std::move(pref));
  return raw;
}

// True when a managed or user value of the registered type is in force; a registered key that
// rests on its default gives false.
bool PrefService::HasPrefPath(std::string_view path) const {
  const Preference* pref = FindPreference(path);
  return pref && !pref->IsDefaultValue();
}

bool PrefService::IsManagedPreference(std::string_view path) const {
  const Preference* pref = FindPreference(path);
  return pref && pref->IsManaged();
}

// Returns null only for an unregistered key, since the last step is the registry's default. A
// caller has to pass the registered type: with another one the default could come back with a type
// it did not ask for.
const base::Value* PrefService::GetEffectiveValue(std::string_view path,
                                                  base::Value::Type type) const {
  // Sources in priority order; a value of another type is passed over.
  if (const base::Value* v = managed_prefs_.FindByDottedPath(path); v && v->type() == type)
    return v;
  if (const base::Value* v = user_prefs_->GetValue(path); v && v->type() == type)
    return v;
  return registry_->GetDefaultValue(path);
}

// The getter's name is used only in the failure message. Once both checks pass a default of the
// requested type exists, so the result of GetEffectiveValue can be dereferenced and unwrapped.
const base::Value& PrefService::GetCheckedValue(std::string_view path,
                                                base::Value::Type type,
                                                const char* getter) const {
  const base::Value* default_value = registry_->GetDefaultValue(path);
  CHECK(default_value) << "Trying to read an unregistered pref: " << path;
  CHECK(default_value->type() == type)
      << getter << " of pref " << path << ", which is registered as "
      << TypeName(default_value->type());
  return *GetEffectiveValue(path, type);
}

bool PrefService::GetBoolean(std::string_view path) const {
  return GetCheckedValue(path, base::Value::Type::BOOLEAN, "GetBoolean").GetBool();
}

int PrefService::GetInteger(std::string_view path) const {
  return GetCheckedValue(path, base::Value::Type::INTEGER, "GetInteger").GetInt();
}

double PrefService::GetDouble(std::string_view path) const {
  return GetCheckedValue(path, base::Value::Type::DOUBLE, "GetDouble").GetDouble();
}

// Hands out a reference into the layer that supplied the value, not a copy. Copy the string if it
// has to outlive a later change to the key.
const std::string& PrefService::GetString(std::string_view path) const {
  return GetCheckedValue(path, base::Value::Type::STRING, "GetString").GetString();
}

base::FilePath PrefService::GetFilePath(std::string_view path) const {
  return base::FilePath(GetString(path));
}

const base::Value::List& PrefService::GetList(std::string_view path) const {
  return GetCheckedValue(path, base::Value::Type::LIST, "GetList").GetList();
}

const base::Value::Dict& PrefService::GetDict(std::string_view path) const {
  return GetCheckedValue(path, base::Value::Type::DICT, "GetDict").GetDict();
}

// Takes the type from the registration, so unlike the typed getters it has no type mismatch to
// fail on.
const base::Value& PrefService::GetValue(std::string_view path) const {
  const base::Value* default_value = registry_->GetDefaultValue(path);
  CHECK(default_value) << "Trying to read an unregistered pref: " << path;
  return *GetEffectiveValue(path, default_value->type());
}

// Looks at the user store alone, so it shows the user's own value even while a managed one hides
// it. Null means nothing is stored or the stored type is wrong.
const base::Value* PrefService::GetUserPrefValue(std::string_view path) const {
  const base::Value* default_value = registry_->GetDefaultValue(path);
  CHECK(default_value) << "Trying to read an unregistered pref: " << path;
  const base::Value* v = user_prefs_->GetValue(path);
  return v && v->type() == default_value->type() ? v : nullptr;
}

const base::Value* PrefService::GetDefaultPrefValue(std::string_view path) const {
  return registry_->GetDefaultValue(path);
}

void PrefService::SetUserPrefValue(std::string_view path, base::Value value) {
  const base::Value* default_value = registry_->GetDefaultValue(path);
  if (!default_value) {
    LOG(ERROR) << "Trying to write an unregistered pref: " << path;
    return;
  }
  CHECK(value.type() == default_value->type())
      << "Trying to set pref " << path << " of type " << TypeName(default_value->type())
      << " to a value of type " << TypeName(value.type());
  // Compares with the user's stored value, not the effective one. With a default of 4096 and
  // nothing stored, writing 4096 finds null here, so it is stored and announced; a second write of
  // 4096 stops here.
  const base::Value* old = user_prefs_->GetValue(path);
  if (old && *old == value)
    return;
  user_prefs_->SetValue(path, std::move(value), registry_->GetRegistrationFlags(path));
  // Runs after the store has the new value, so an observer that reads the key sees it. Observers
  // are told even when a managed value keeps the effective value unchanged.
  NotifyObservers(std::string(path));
}

void PrefService::Set(std::string_view path, const base::Value& value) {
  SetUserPrefValue(path, value.Clone());
}
void PrefService::SetBoolean(std::string_view path, bool value) {
  SetUserPrefValue(path, base::Value(value));
}
void PrefService::SetInteger(std::string_view path, int value) {
  SetUserPrefValue(path, base::Value(value));
}
void PrefService::SetDouble(std::string_view path, double value) {
  SetUserPrefValue(path, base::Value(value));
}
void PrefService::SetString(std::string_view path, std::string_view value) {
  SetUserPrefValue(path, base::Value(value));
}
void PrefService::SetFilePath(std::string_view path, const base::FilePath& value) {
  SetUserPrefValue(path, base::Value(value.value()));
}
void PrefService::SetList(std::string_view path, base::Value::List value) {
  SetUserPrefValue(path, base::Value(std::move(value)));
}
void PrefService::SetDict(std::string_view path, base::Value::Dict value) {
  SetUserPrefValue(path, base::Value(std::move(value)));
}

void PrefService::ClearPref(std::string_view path) {
  if (!registry_->IsRegistered(path)) {
    LOG(ERROR) << "Trying to clear an unregistered pref: " << path;
    return;
  }
  // Checks for presence without regard to type, so a stored value of the wrong type is cleared
  // too.
  if (!user_prefs_->GetValue(path))
    return;
  user_prefs_->RemoveValue(path, registry_->GetRegistrationFlags(path));
  NotifyObservers(std::string(path));
}

void PrefService::SetManagedValue(std::string_view path, base::Value value) {
  const base::Value* before = managed_prefs_.FindByDottedPath(path);
  if (before && *before == value)
    return;
  managed_prefs_.SetByDottedPath(path, std::move(value));
  // Values for unregistered keys are kept but not announced, because an observer could not read
  // such a key without stopping the process.
  if (registry_->IsRegistered(path))
    NotifyObservers(std::string(path));
}

void PrefService::RemoveManagedValue(std::string_view path) {
  // The removal comes first in the condition, so it happens for unregistered keys as well; only
  // the notification depends on registration.
  if (managed_prefs_.RemoveByDottedPath(path) && registry_->IsRegistered(path))
    NotifyObservers(std::string(path));
}

void PrefService::AddPrefObserver(std::string_view path, PrefObserver* obs) {
  // Registration is not checked, so a key can be observed before it is registered. Its list is
  // created with the first observer.
  auto it = observers_.find(path);
  if (it == observers_.end()) {
    it = observers_
             .emplace(std::string(path), std::make_unique<base::ObserverList<PrefObserver>>())
             .first;
  }
  it->second->AddObserver(obs);
}

void PrefService::RemovePrefObserver(std::string_view path, PrefObserver* obs) {
  auto it = observers_.find(path);
  // An emptied list stays in the map. Erasing it would destroy the list under a running Notify
  // when an observer removes itself from its callback.
  if (it != observers_.end())
    it->second->RemoveObserver(obs);
}

void PrefService::NotifyObservers(const std::string& path) {
  auto it = observers_.find(path);
  if (it == observers_.end())
    return;
  // Observers may add or remove observers of this key while being told.
  it->second->Notify([&](PrefObserver* obs) { obs->OnPreferenceChanged(this, path); });
}

void PrefService::CommitPendingWrite() {
  user_prefs_->CommitPendingWrite();
}

std::vector<std::string> PrefService::GetRegisteredPrefNames() const {
  // Works on a copy, so sorting leaves the registry's own registration order untouched.
  std::vector<std::string> names = registry_->registration_order();
  std::sort(names.begin(), names.end());
  return names;
}
