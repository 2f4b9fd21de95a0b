#ifndef CHROME_BROWSER_PROFILES_PROFILE_IMPL_H_
#define CHROME_BROWSER_PROFILES_PROFILE_IMPL_H_

#include <memory>

#include "chrome/browser/profiles/profile.h"

// A profile whose preferences live in the "Preferences" file of its folder
// (or in memory, for the off-the-record profile).
class ProfileImpl : public Profile {
 public:
  // Creates the folder when needed and reads its Preferences file.
  static std::unique_ptr<ProfileImpl> Create(const base::FilePath& path);

  ProfileImpl(const base::FilePath& path,
              std::unique_ptr<PrefService> prefs,
              ProfileImpl* original);
  ~ProfileImpl() override;

  base::FilePath GetPath() const override { return path_; }
  bool IsOffTheRecord() const override { return original_ != nullptr; }
  PrefService* GetPrefs() override { return prefs_.get(); }
  const PrefService* GetPrefs() const override { return prefs_.get(); }
  Profile* GetOriginalProfile() override { return original_ ? original_ : this; }
  Profile* GetPrimaryOTRProfile(bool create_if_needed) override;
  bool HasPrimaryOTRProfile() override { return !!otr_profile_; }

 private:
  const base::FilePath path_;
  std::unique_ptr<PrefService> prefs_;
  ProfileImpl* const original_;
  std::unique_ptr<ProfileImpl> otr_profile_;
};

#endif  // CHROME_BROWSER_PROFILES_PROFILE_IMPL_H_
