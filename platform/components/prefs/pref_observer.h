/*
 * Receives the name of a changed key; the protected destructor prevents deletion through this
 * interface.
 */
#ifndef COMPONENTS_PREFS_PREF_OBSERVER_H_
#define COMPONENTS_PREFS_PREF_OBSERVER_H_

#include <string>

class PrefService;

class PrefObserver {
 public:
  virtual void OnPreferenceChanged(PrefService* service, const std::string& pref_name) = 0;

 protected:
  virtual ~PrefObserver() = default;
};

#endif  // COMPONENTS_PREFS_PREF_OBSERVER_H_
