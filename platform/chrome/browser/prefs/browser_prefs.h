#ifndef CHROME_BROWSER_PREFS_BROWSER_PREFS_H_
#define CHROME_BROWSER_PREFS_BROWSER_PREFS_H_

#include <string>

class PrefRegistrySimple;
namespace user_prefs {
class PrefRegistrySyncable;
}

// Declares every key of the browser-wide Local State store. Runs once, when
// the browser creates Local State, before the store reads its file.
void RegisterLocalState(PrefRegistrySimple* registry);

namespace chrome {

// Declares every key of a profile's store. Runs for each profile before its
// preferences are loaded.
void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry, const std::string& locale);

}  // namespace chrome

#endif  // CHROME_BROWSER_PREFS_BROWSER_PREFS_H_
