#include "chrome/browser/browser_process_impl.h"

#include "chrome/browser/prefs/browser_prefs.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "components/prefs/json_pref_store.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"

BrowserProcessImpl::BrowserProcessImpl(const base::FilePath& user_data_dir) {
  // The registry is complete before the store reads its file.
  auto registry = base::MakeRefCounted<PrefRegistrySimple>();
  RegisterLocalState(registry.get());
  local_state_ = std::make_unique<PrefService>(
      registry, std::make_unique<JsonPrefStore>(user_data_dir.Append("Local State")));
  profile_manager_ = std::make_unique<ProfileManager>(user_data_dir);
}

BrowserProcessImpl::~BrowserProcessImpl() {
  StartTearDown();
  local_state_.reset();
}

void BrowserProcessImpl::StartTearDown() {
  shutting_down_ = true;
  profile_manager_.reset();
  if (local_state_)
    local_state_->CommitPendingWrite();
}
