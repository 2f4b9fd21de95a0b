/*
 * Keeps one Profile for each folder path, creating it on the first request and owning it until the
 * manager is destroyed.
 */
#include "chrome/browser/profiles/profile_manager.h"

#include "chrome/browser/profiles/profile_impl.h"

ProfileManager::ProfileManager(const base::FilePath& user_data_dir)
    : user_data_dir_(user_data_dir) {}

ProfileManager::~ProfileManager() = default;

Profile* ProfileManager::GetProfile(const base::FilePath& profile_dir) {
  auto it = profiles_.find(profile_dir);
  if (it != profiles_.end())
    return it->second.get();
  std::unique_ptr<Profile> profile = ProfileImpl::Create(profile_dir);
  Profile* raw = profile.get();
  // Stored before the hook runs, so a hook that asks for the same folder gets this profile instead
  // of creating another.
  profiles_.emplace(profile_dir, std::move(profile));
  if (init_hook_)
    init_hook_.Run(raw);
  return raw;
}

std::vector<Profile*> ProfileManager::GetLoadedProfiles() const {
  std::vector<Profile*> result;
  for (const auto& [path, profile] : profiles_)
    result.push_back(profile.get());
  return result;
}
