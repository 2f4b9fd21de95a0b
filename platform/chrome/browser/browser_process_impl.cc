/*
 * Builds the browser-wide services in dependency order and takes them down in reverse: extensions
 * client, Local State, then profiles. StartTearDown() may run ahead of the destructor, which calls
 * it again.
 */
#include "chrome/browser/browser_process_impl.h"

#include "chrome/browser/extensions/chrome_extensions_browser_client.h"
#include "chrome/browser/prefs/browser_prefs.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "components/prefs/json_pref_store.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"

BrowserProcessImpl::BrowserProcessImpl(const base::FilePath& user_data_dir)
    : extensions_browser_client_(
          std::make_unique<extensions::ChromeExtensionsBrowserClient>()) {
  extensions::ExtensionsBrowserClient::Set(extensions_browser_client_.get());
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
  extensions::ExtensionsBrowserClient::Set(nullptr);
}

void BrowserProcessImpl::StartTearDown() {
  shutting_down_ = true;
  // Profiles go before the commit, so whatever their teardown puts into Local State is still
  // written. On a second call both steps find little or nothing left to do.
  profile_manager_.reset();
  if (local_state_)
    local_state_->CommitPendingWrite();
}
