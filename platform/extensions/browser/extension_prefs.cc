/*
 * Reads and writes a profile's install records and pinned extension ids in its PrefService. No
 * copy is cached here, so each read sees what is stored at that moment. Get() ties one
 * ExtensionPrefs to the original context, GetInstalledInfoHelper() turns a raw record into an
 * ExtensionInfo or null, and DeleteExtensionPrefs() tells the observers before it rewrites the
 * records.
 */
#include "extensions/browser/extension_prefs.h"

#include <utility>

#include "base/supports_user_data.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/browser_context.h"
#include "extensions/browser/extensions_browser_client.h"
#include "extensions/browser/pref_names.h"
#include "extensions/common/constants.h"

namespace extensions {
namespace {

// Keys of an install record.
constexpr char kPrefLocation[] = "location";
constexpr char kPrefPath[] = "path";
constexpr char kPrefManifest[] = "manifest";
constexpr char kPrefIncognitoEnabled[] = "incognito";

// The numbers a record's "location" may hold; anything else comes from a
// damaged or foreign record.
constexpr int kFirstKnownLocation = static_cast<int>(mojom::ManifestLocation::kInternal);
constexpr int kLastKnownLocation = static_cast<int>(mojom::ManifestLocation::kExternalComponent);

// Its address is the user data key; the value is never read.
const char kUserDataKey = 0;

// User data must derive from SupportsUserData::Data, which ExtensionPrefs does not, so this
// wrapper owns it and deletes it together with the context's user data.
class ExtensionPrefsHolder : public base::SupportsUserData::Data {
 public:
  explicit ExtensionPrefsHolder(std::unique_ptr<ExtensionPrefs> prefs)
      : prefs_(std::move(prefs)) {}
  ExtensionPrefs* prefs() { return prefs_.get(); }

 private:
  std::unique_ptr<ExtensionPrefs> prefs_;
};

}  // namespace

ExtensionPrefs::ExtensionPrefs(PrefService* prefs, const base::FilePath& root_dir)
    : prefs_(prefs), install_directory_(root_dir) {}

ExtensionPrefs::~ExtensionPrefs() = default;

// static
ExtensionPrefs* ExtensionPrefs::Get(content::BrowserContext* context) {
  ExtensionsBrowserClient* client = ExtensionsBrowserClient::Get();
  // Lookup and storage both use the original context, so an off-the-record context finds the same
  // object instead of making a second one over the same preferences.
  content::BrowserContext* original = client->GetOriginalContext(context);
  auto* holder = static_cast<ExtensionPrefsHolder*>(original->GetUserData(&kUserDataKey));
  if (!holder) {
    auto owned = std::make_unique<ExtensionPrefsHolder>(std::make_unique<ExtensionPrefs>(
        client->GetPrefServiceForContext(original),
        original->GetPath().Append(kInstallDirectoryName)));
    holder = owned.get();
    original->SetUserData(&kUserDataKey, std::move(owned));
  }
  return holder->prefs();
}

void ExtensionPrefs::AddObserver(ExtensionPrefsObserver* observer) {
  observer_list_.AddObserver(observer);
}

void ExtensionPrefs::RemoveObserver(ExtensionPrefsObserver* observer) {
  observer_list_.RemoveObserver(observer);
}

std::unique_ptr<ExtensionInfo> ExtensionPrefs::GetInstalledInfoHelper(
    const ExtensionId& extension_id,
    const base::Value::Dict& extension,
    bool include_component_extensions) const {
  std::optional<int> location_value = extension.FindInt(kPrefLocation);
  // The range is checked before the cast below, because static_cast would turn any number into a
  // ManifestLocation without complaint. A missing or non-integer location ends here too.
  if (!location_value || *location_value < kFirstKnownLocation ||
      *location_value > kLastKnownLocation) {
    return nullptr;
  }
  auto location = static_cast<mojom::ManifestLocation>(*location_value);
  // Component extensions may keep data here, but they are loaded by the
  // component loader, not from their record.
  if (location == mojom::ManifestLocation::kComponent && !include_component_extensions)
    return nullptr;

  const std::string* path = extension.FindString(kPrefPath);
  if (!path)
    return nullptr;
  // With the install folder "/p/x", a stored path "abc/1.0" becomes "/p/x/abc/1.0", while an
  // absolute path is kept as it stands.
  base::FilePath file_path(*path);
  // Most records hold a path relative to the install folder.
  if (!file_path.IsAbsolute())
    file_path = install_directory_.Append(file_path);

  // Unlike location and path, the manifest may be missing: the info is still returned, with an
  // empty optional. It is cloned because the record belongs to the preference store.
  std::optional<base::Value::Dict> manifest;
  if (const base::Value::Dict* manifest_dict = extension.FindDict(kPrefManifest))
    manifest = manifest_dict->Clone();
  return std::make_unique<ExtensionInfo>(std::move(manifest), extension_id, file_path, location);
}

std::unique_ptr<ExtensionInfo> ExtensionPrefs::GetInstalledExtensionInfo(
    const ExtensionId& extension_id,
    bool include_component_extensions) const {
  // An unknown id and an entry that is not a dictionary both give null here.
  const base::Value::Dict* record =
      prefs_->GetDict(pref_names::kExtensions).FindDict(extension_id);
  if (!record)
    return nullptr;
  return GetInstalledInfoHelper(extension_id, *record, include_component_extensions);
}

// Observers can still read the record while they are told, since it is removed afterwards. They
// are told even when no record exists for the id.
void ExtensionPrefs::DeleteExtensionPrefs(const ExtensionId& extension_id) {
  // This stand-in keeps no extension-controlled preference values, so there
  // is nothing to unregister before the observers hear of it.
  for (ExtensionPrefsObserver& observer : observer_list_)
    observer.OnExtensionPrefsDeleted(extension_id);

  // Fetched only after the observers have run, so a change they make to the records is not
  // overwritten with older data. When the user store has no such id, nothing is written.
  const base::Value* stored = prefs_->GetUserPrefValue(pref_names::kExtensions);
  if (!stored || !stored->GetDict().contains(extension_id))
    return;
  // The stored value is read-only, so a copy is edited and written back whole, which keeps the
  // other extensions' records.
  base::Value::Dict settings = stored->GetDict().Clone();
  settings.Remove(extension_id);
  prefs_->SetDict(pref_names::kExtensions, std::move(settings));
}

bool ExtensionPrefs::IsIncognitoEnabled(const ExtensionId& extension_id) const {
  const base::Value::Dict* record =
      prefs_->GetDict(pref_names::kExtensions).FindDict(extension_id);
  // A missing record, a missing flag and a flag that is not a boolean all count as not allowed.
  return record && record->FindBool(kPrefIncognitoEnabled).value_or(false);
}

ExtensionIdList ExtensionPrefs::GetPinnedExtensions() const {
  return GetUserExtensionPrefIntoContainer(pref_names::kPinnedExtensions);
}

void ExtensionPrefs::SetPinnedExtensions(const ExtensionIdList& extension_ids) {
  SetExtensionPrefFromContainer(pref_names::kPinnedExtensions, extension_ids);
}

ExtensionIdList ExtensionPrefs::GetUserExtensionPrefIntoContainer(const char* pref) const {
  ExtensionIdList ids;
  // Only the user's own value is read here, so a default for the preference does not show up in
  // the result.
  const base::Value* stored = prefs_->GetUserPrefValue(pref);
  if (!stored || !stored->is_list())
    return ids;
  // Order and duplicates are kept: a stored list of "a", 5, "b", "a" gives "a", "b", "a".
  for (const base::Value& value : stored->GetList()) {
    if (const std::string* id = value.GetIfString())
      ids.push_back(*id);
  }
  return ids;
}

void ExtensionPrefs::SetExtensionPrefFromContainer(const char* pref,
                                                   const ExtensionIdList& strings) {
  // Built from nothing rather than merged, so an id missing from the argument is dropped and an
  // empty argument stores an empty list.
  base::Value::List list;
  for (const ExtensionId& id : strings)
    list.Append(id);
  prefs_->SetList(pref, std::move(list));
}

}  // namespace extensions
