/*
 * Builds a profile over one of two preference stores: Create gives a regular profile the JSON file
 * in its folder, and GetPrimaryOTRProfile makes a second ProfileImpl over an in-memory store. The
 * regular profile owns the off-the-record one, which points back at it; a non-null original_ is
 * what marks a profile as off the record.
 */
#include "chrome/browser/profiles/profile_impl.h"

#include "base/files/file_util.h"
#include "chrome/browser/prefs/browser_prefs.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/in_memory_pref_store.h"
#include "components/prefs/json_pref_store.h"
#include "components/prefs/pref_service.h"

namespace {

std::unique_ptr<PrefService> MakeProfilePrefs(std::unique_ptr<PersistentPrefStore> store) {
  auto registry = base::MakeRefCounted<user_prefs::PrefRegistrySyncable>();
  chrome::RegisterProfilePrefs(registry.get(), "en-US");
  return std::make_unique<PrefService>(registry, std::move(store));
}

}  // namespace

std::unique_ptr<ProfileImpl> ProfileImpl::Create(const base::FilePath& path) {
  base::CreateDirectory(path);
  return std::make_unique<ProfileImpl>(
      path, MakeProfilePrefs(std::make_unique<JsonPrefStore>(path.Append("Preferences"))),
      nullptr);
}

ProfileImpl::ProfileImpl(const base::FilePath& path,
                         std::unique_ptr<PrefService> prefs,
                         ProfileImpl* original)
    : path_(path), prefs_(std::move(prefs)), original_(original) {}

ProfileImpl::~ProfileImpl() {
  // The off-the-record profile holds a raw pointer to this one, so it goes first, while this
  // object is still whole.
  otr_profile_.reset();
  if (prefs_)
    prefs_->CommitPendingWrite();
}

Profile* ProfileImpl::GetPrimaryOTRProfile(bool create_if_needed) {
  // Asked of an off-the-record profile, this answers with itself, so such profiles never nest.
  if (original_)
    return this;
  if (!otr_profile_ && create_if_needed) {
    otr_profile_ = std::make_unique<ProfileImpl>(
        path_, MakeProfilePrefs(std::make_unique<InMemoryPrefStore>()), this);
  }
  return otr_profile_.get();
}
