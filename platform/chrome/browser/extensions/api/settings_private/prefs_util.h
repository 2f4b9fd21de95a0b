#ifndef CHROME_BROWSER_EXTENSIONS_API_SETTINGS_PRIVATE_PREFS_UTIL_H_
#define CHROME_BROWSER_EXTENSIONS_API_SETTINGS_PRIVATE_PREFS_UTIL_H_

#include <map>
#include <optional>
#include <string>

#include "base/values.h"
#include "chrome/browser/extensions/api/settings_private/prefs_util_enums.h"
#include "chrome/common/extensions/api/settings_private.h"

class PrefService;
class Profile;

namespace extensions {

// The settings API's view of preferences: which keys it serves (the
// allow-list), where each is served from, how it is described and how a
// value from a caller is written.
class PrefsUtil {
 public:
  using TypedPrefMap = std::map<std::string, api::settings_private::PrefType>;

  explicit PrefsUtil(Profile* profile);
  PrefsUtil(const PrefsUtil&) = delete;
  PrefsUtil& operator=(const PrefsUtil&) = delete;
  ~PrefsUtil();

  // Every key the API serves, with its settings type; built on first use and
  // kept for the life of the process.
  static const TypedPrefMap& GetAllowlistedKeys();

  // The settings type of a key's registered value type; string keys listed
  // as "URL" report kUrl.
  static api::settings_private::PrefType GetType(const std::string& name, base::Value::Type type);

  // The preference object of a listed key that is registered in one of the
  // stores; nothing otherwise.
  std::optional<api::settings_private::PrefObject> GetPref(const std::string& name);

  // Writes |value| to a listed key under the API's type rules. A list or
  // dictionary that would nest deeper in the store's file than its JSON
  // writer allows, counting the key's own dotted levels, is of no type the
  // key can take: nothing is written.
  settings_private::SetPrefResult SetPref(const std::string& name, const base::Value* value);

  bool IsPrefTypeURL(const std::string& name) const;
  // False for a key registered nowhere or imposed from above the user.
  bool IsPrefUserModifiable(const std::string& name);

  // The profile's store when |name| is registered there, else Local State
  // when it is registered there, else null.
  PrefService* FindServiceForPref(const std::string& name);

 private:
  Profile* const profile_;
};

}  // namespace extensions

#endif  // CHROME_BROWSER_EXTENSIONS_API_SETTINGS_PRIVATE_PREFS_UTIL_H_
