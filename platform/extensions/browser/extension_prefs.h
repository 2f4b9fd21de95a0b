#ifndef EXTENSIONS_BROWSER_EXTENSION_PREFS_H_
#define EXTENSIONS_BROWSER_EXTENSION_PREFS_H_

#include <memory>

#include "base/files/file_path.h"
#include "base/observer_list.h"
#include "base/values.h"
#include "extensions/browser/extension_info.h"
#include "extensions/browser/extension_prefs_observer.h"
#include "extensions/common/extension_id.h"

class PrefService;

namespace content {
class BrowserContext;
}

namespace extensions {

// The extension system's view of a profile's preferences: the install
// records in "extensions.settings" and the id lists beside them. An
// off-the-record profile shares the ExtensionPrefs of its regular profile.
class ExtensionPrefs {
 public:
  // |prefs| must outlive this object; |root_dir| is the folder that install
  // records' relative paths are relative to.
  ExtensionPrefs(PrefService* prefs, const base::FilePath& root_dir);
  ExtensionPrefs(const ExtensionPrefs&) = delete;
  ExtensionPrefs& operator=(const ExtensionPrefs&) = delete;
  ~ExtensionPrefs();

  // The ExtensionPrefs of |context|'s regular profile, made on first use.
  static ExtensionPrefs* Get(content::BrowserContext* context);

  PrefService* pref_service() const { return prefs_; }
  const base::FilePath& install_directory() const { return install_directory_; }

  void AddObserver(ExtensionPrefsObserver* observer);
  void RemoveObserver(ExtensionPrefsObserver* observer);

  // What the install record |extension| of |extension_id| says, or null when
  // it names no usable location (none, kInvalidLocation, a number this
  // browser does not know, or kComponent unless
  // |include_component_extensions|) or no path.
  std::unique_ptr<ExtensionInfo> GetInstalledInfoHelper(const ExtensionId& extension_id,
                                                        const base::Value::Dict& extension,
                                                        bool include_component_extensions) const;
  // The same for the record stored under |extension_id|.
  std::unique_ptr<ExtensionInfo> GetInstalledExtensionInfo(
      const ExtensionId& extension_id,
      bool include_component_extensions = false) const;

  // Removes |extension_id|'s install record. Observers hear of it first.
  void DeleteExtensionPrefs(const ExtensionId& extension_id);

  // The record's "incognito" flag: the user allowed it in off-the-record
  // windows.
  bool IsIncognitoEnabled(const ExtensionId& extension_id) const;

  // "extensions.pinned_extensions" as a list of ids; entries that are not
  // strings are passed over.
  ExtensionIdList GetPinnedExtensions() const;
  // Replaces the whole list.
  void SetPinnedExtensions(const ExtensionIdList& extension_ids);

 private:
  // A list preference as strings; empty when the user store holds no list.
  ExtensionIdList GetUserExtensionPrefIntoContainer(const char* pref) const;
  void SetExtensionPrefFromContainer(const char* pref, const ExtensionIdList& strings);

  PrefService* const prefs_;
  const base::FilePath install_directory_;
  base::ObserverList<ExtensionPrefsObserver> observer_list_;
};

}  // namespace extensions

#endif  // EXTENSIONS_BROWSER_EXTENSION_PREFS_H_
