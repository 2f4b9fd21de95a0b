#ifndef CHROME_TEST_BASE_TESTING_BROWSER_PROCESS_H_
#define CHROME_TEST_BASE_TESTING_BROWSER_PROCESS_H_

#include <string>

#include "chrome/browser/browser_process.h"

// The browser process of unit tests: holds whatever a test sets, owns
// nothing.
class TestingBrowserProcess : public BrowserProcess {
 public:
  // Creates the global instance and points g_browser_process at it.
  static void CreateInstance();
  static void DeleteInstance();
  static TestingBrowserProcess* GetGlobal();

  PrefService* local_state() override { return local_state_; }
  ProfileManager* profile_manager() override { return profile_manager_; }
  const std::string& GetApplicationLocale() override { return locale_; }
  bool IsShuttingDown() override { return shutting_down_; }

  void SetLocalState(PrefService* local_state) { local_state_ = local_state; }
  void SetProfileManager(ProfileManager* manager) { profile_manager_ = manager; }
  void SetShuttingDown(bool shutting_down) { shutting_down_ = shutting_down; }

 private:
  TestingBrowserProcess() = default;
  PrefService* local_state_ = nullptr;
  ProfileManager* profile_manager_ = nullptr;
  std::string locale_ = "en-US";
  bool shutting_down_ = false;
};

#endif  // CHROME_TEST_BASE_TESTING_BROWSER_PROCESS_H_
