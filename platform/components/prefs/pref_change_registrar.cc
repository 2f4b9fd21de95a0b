/*
 * Keeps a map from key to callback in step with the observers registered at the service. Init must
 * come before Add; a change then arrives in OnPreferenceChanged, which looks up the key and runs
 * its callback.
 */
#include "components/prefs/pref_change_registrar.h"

#include "base/check.h"
#include "base/functional/bind.h"
#include "components/prefs/pref_service.h"

PrefChangeRegistrar::PrefChangeRegistrar() = default;

PrefChangeRegistrar::~PrefChangeRegistrar() {
  RemoveAll();
}

void PrefChangeRegistrar::Init(PrefService* service) {
  // Changing service while keys are watched would make later removals go to the wrong one.
  CHECK(IsEmpty() || service_ == service);
  service_ = service;
}

void PrefChangeRegistrar::Reset() {
  RemoveAll();
  service_ = nullptr;
}

void PrefChangeRegistrar::Add(std::string_view path, const base::RepeatingClosure& obs) {
  // Wraps the closure to drop the key name, so the map holds one callback type.
  Add(path, base::BindRepeating([](const base::RepeatingClosure& closure,
                                   const std::string&) { closure.Run(); },
                                obs));
}

void PrefChangeRegistrar::Add(std::string_view path, const NamedChangeCallback& obs) {
  CHECK(service_) << "PrefChangeRegistrar::Add before Init";
  CHECK(!IsObserved(path)) << "already watching " << path;
  observers_.emplace(std::string(path), obs);
  service_->AddPrefObserver(path, this);
}

void PrefChangeRegistrar::Remove(std::string_view path) {
  auto it = observers_.find(path);
  if (it == observers_.end())
    return;
  // Told before the erase, so a |path| that views the map's own key is still valid here.
  service_->RemovePrefObserver(path, this);
  observers_.erase(it);
}

void PrefChangeRegistrar::RemoveAll() {
  // With nothing watched the loop never touches service_, which may be null.
  for (const auto& [path, callback] : observers_)
    service_->RemovePrefObserver(path, this);
  observers_.clear();
}

bool PrefChangeRegistrar::IsObserved(std::string_view pref) const {
  return observers_.find(pref) != observers_.end();
}

void PrefChangeRegistrar::OnPreferenceChanged(PrefService* service,
                                              const std::string& pref_name) {
  auto it = observers_.find(pref_name);
  if (it == observers_.end())
    return;
  // Copy: the callback may remove itself.
  NamedChangeCallback callback = it->second;
  callback.Run(pref_name);
}
