#ifndef CHROME_BROWSER_BROWSER_PROCESS_IMPL_H_
#define CHROME_BROWSER_BROWSER_PROCESS_IMPL_H_

#include <memory>
#include <string>

#include "base/files/file_path.h"
#include "chrome/browser/browser_process.h"

class PrefService;
class ProfileManager;
namespace extensions {
class ExtensionsBrowserClient;
}

// The real browser process: Local State in the user-data folder's "Local
// State" file and the profiles of that folder.
class BrowserProcessImpl : public BrowserProcess {
 public:
  explicit BrowserProcessImpl(const base::FilePath& user_data_dir);
  ~BrowserProcessImpl() override;

  PrefService* local_state() override { return local_state_.get(); }
  ProfileManager* profile_manager() override { return profile_manager_.get(); }
  const std::string& GetApplicationLocale() override { return locale_; }
  bool IsShuttingDown() override { return shutting_down_; }

  // Writes what is pending and drops the profiles, before the threads stop.
  void StartTearDown();

 private:
  std::unique_ptr<extensions::ExtensionsBrowserClient> extensions_browser_client_;
  std::unique_ptr<PrefService> local_state_;
  std::unique_ptr<ProfileManager> profile_manager_;
  std::string locale_ = "en-US";
  bool shutting_down_ = false;
};

#endif  // CHROME_BROWSER_BROWSER_PROCESS_IMPL_H_
