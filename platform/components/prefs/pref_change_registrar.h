#ifndef COMPONENTS_PREFS_PREF_CHANGE_REGISTRAR_H_
#define COMPONENTS_PREFS_PREF_CHANGE_REGISTRAR_H_

#include <map>
#include <string>
#include <string_view>

#include "base/functional/callback.h"
#include "components/prefs/pref_observer.h"

class PrefService;

// Watches keys of one PrefService; each change of a watched key runs the
// callback added for it, inside the write. Destroying the registrar ends
// every observation.
class PrefChangeRegistrar final : public PrefObserver {
 public:
  using NamedChangeCallback = base::RepeatingCallback<void(const std::string&)>;

  PrefChangeRegistrar();
  PrefChangeRegistrar(const PrefChangeRegistrar&) = delete;
  PrefChangeRegistrar& operator=(const PrefChangeRegistrar&) = delete;
  ~PrefChangeRegistrar() override;

  void Init(PrefService* service);
  void Reset();
  void Add(std::string_view path, const base::RepeatingClosure& obs);
  void Add(std::string_view path, const NamedChangeCallback& obs);
  void Remove(std::string_view path);
  void RemoveAll();
  bool IsEmpty() const { return observers_.empty(); }
  bool IsObserved(std::string_view pref) const;
  PrefService* prefs() { return service_; }
  const PrefService* prefs() const { return service_; }

 private:
  void OnPreferenceChanged(PrefService* service, const std::string& pref_name) override;

  std::map<std::string, NamedChangeCallback, std::less<>> observers_;
  PrefService* service_ = nullptr;
};

#endif  // COMPONENTS_PREFS_PREF_CHANGE_REGISTRAR_H_
