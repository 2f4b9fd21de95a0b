#ifndef CHROME_BROWSER_PROFILES_PROFILE_MANAGER_H_
#define CHROME_BROWSER_PROFILES_PROFILE_MANAGER_H_

#include <map>
#include <memory>
#include <vector>

#include "base/files/file_path.h"
#include "base/functional/callback.h"

class Profile;

// Loads the profiles of one user-data folder, each from its own folder.
class ProfileManager {
 public:
  // Runs for each profile once it is created, before it is handed out (the
  // browser starts the profile's services there).
  using ProfileInitHook = base::RepeatingCallback<void(Profile*)>;

  explicit ProfileManager(const base::FilePath& user_data_dir);
  ProfileManager(const ProfileManager&) = delete;
  ProfileManager& operator=(const ProfileManager&) = delete;
  ~ProfileManager();

  void SetProfileInitHook(ProfileInitHook hook) { init_hook_ = std::move(hook); }

  // The profile in user-data/|name|, loaded on first use.
  Profile* GetProfile(const base::FilePath& profile_dir);
  Profile* GetProfileByName(const std::string& name) {
    return GetProfile(user_data_dir_.Append(name));
  }
  std::vector<Profile*> GetLoadedProfiles() const;
  const base::FilePath& user_data_dir() const { return user_data_dir_; }

 private:
  const base::FilePath user_data_dir_;
  ProfileInitHook init_hook_;
  std::map<base::FilePath, std::unique_ptr<Profile>> profiles_;
};

#endif  // CHROME_BROWSER_PROFILES_PROFILE_MANAGER_H_
