#ifndef COMPONENTS_PREFS_PREF_SERVICE_H_
#define COMPONENTS_PREFS_PREF_SERVICE_H_

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/files/file_path.h"
#include "base/memory/ref_counted.h"
#include "base/observer_list.h"
#include "base/values.h"
#include "components/prefs/persistent_pref_store.h"
#include "components/prefs/pref_observer.h"
#include "components/prefs/pref_registry.h"

// One preference store: registered keys with their defaults, the user's
// values (in |user_prefs|, usually a file), and values imposed from above
// (policy), which win over the user's.
//
// Reading an unregistered key, or with the getter of another type, stops the
// process; so does writing a value of another type. Writing an unregistered
// key logs an error and changes nothing. A stored value of the wrong type
// reads as the default and is left as it is. A write equal to the stored
// value tells nobody; any other write tells the key's observers before it
// returns.
class PrefService {
 public:
  class Preference {
   public:
    Preference(const PrefService* service, std::string name, base::Value::Type type);

    const std::string& name() const { return name_; }
    base::Value::Type GetType() const { return type_; }
    // The value in force: imposed, else the user's (of the registered type),
    // else the default.
    const base::Value* GetValue() const;
    const base::Value* GetRecommendedValue() const { return nullptr; }
    bool IsManaged() const;
    bool IsUserControlled() const;
    bool IsDefaultValue() const;
    bool IsUserModifiable() const { return !IsManaged(); }
    bool HasUserSetting() const { return IsUserControlled(); }
    bool IsExtensionControlled() const { return false; }
    uint32_t registration_flags() const;

   private:
    const PrefService* service_;
    std::string name_;
    base::Value::Type type_;
  };

  PrefService(scoped_refptr<PrefRegistry> registry,
              std::unique_ptr<PersistentPrefStore> user_prefs);
  PrefService(const PrefService&) = delete;
  PrefService& operator=(const PrefService&) = delete;
  virtual ~PrefService();

  bool GetBoolean(std::string_view path) const;
  int GetInteger(std::string_view path) const;
  double GetDouble(std::string_view path) const;
  const std::string& GetString(std::string_view path) const;
  base::FilePath GetFilePath(std::string_view path) const;
  const base::Value::List& GetList(std::string_view path) const;
  const base::Value::Dict& GetDict(std::string_view path) const;
  const base::Value& GetValue(std::string_view path) const;
  const base::Value* GetUserPrefValue(std::string_view path) const;
  const base::Value* GetDefaultPrefValue(std::string_view path) const;

  void Set(std::string_view path, const base::Value& value);
  void SetBoolean(std::string_view path, bool value);
  void SetInteger(std::string_view path, int value);
  void SetDouble(std::string_view path, double value);
  void SetString(std::string_view path, std::string_view value);
  void SetFilePath(std::string_view path, const base::FilePath& value);
  void SetList(std::string_view path, base::Value::List value);
  void SetDict(std::string_view path, base::Value::Dict value);
  void ClearPref(std::string_view path);

  // Null when the key is not registered here.
  const Preference* FindPreference(std::string_view path) const;
  bool HasPrefPath(std::string_view path) const;
  bool IsManagedPreference(std::string_view path) const;

  void AddPrefObserver(std::string_view path, PrefObserver* obs);
  void RemovePrefObserver(std::string_view path, PrefObserver* obs);

  void CommitPendingWrite();
  PersistentPrefStore::PrefReadError GetInitializationStatus() const { return read_error_; }
  PrefRegistry* DeprecatedGetPrefRegistry() { return registry_.get(); }
  const PrefRegistry* registry() const { return registry_.get(); }
  PersistentPrefStore* user_pref_store() { return user_prefs_.get(); }

  // Preferences in every store of this service: registered keys in ascending
  // order.
  std::vector<std::string> GetRegisteredPrefNames() const;

 protected:
  // Values imposed from above the user (policy); tests set them.
  void SetManagedValue(std::string_view path, base::Value value);
  void RemoveManagedValue(std::string_view path);

 private:
  friend class Preference;

  const base::Value* GetEffectiveValue(std::string_view path, base::Value::Type type) const;
  const base::Value& GetCheckedValue(std::string_view path, base::Value::Type type,
                                     const char* getter) const;
  void SetUserPrefValue(std::string_view path, base::Value value);
  void NotifyObservers(const std::string& path);

  scoped_refptr<PrefRegistry> registry_;
  std::unique_ptr<PersistentPrefStore> user_prefs_;
  base::Value::Dict managed_prefs_;
  PersistentPrefStore::PrefReadError read_error_;
  mutable std::map<std::string, std::unique_ptr<Preference>, std::less<>> preferences_;
  std::map<std::string, std::unique_ptr<base::ObserverList<PrefObserver>>, std::less<>>
      observers_;
};

#endif  // COMPONENTS_PREFS_PREF_SERVICE_H_
