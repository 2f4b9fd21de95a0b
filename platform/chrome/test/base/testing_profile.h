/*
 * Declares a profile that can stand alone or act as the off-the-record side of another one. Which
 * of the two it is depends solely on original_, and the original owns its counterpart.
 */
#ifndef CHROME_TEST_BASE_TESTING_PROFILE_H_
#define CHROME_TEST_BASE_TESTING_PROFILE_H_

#include <memory>

#include "base/files/scoped_temp_dir.h"
#include "chrome/browser/profiles/profile.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"

// A profile for tests: in-memory preferences with every key of the profile
// registration list, and a folder (a new temporary one unless given).
class TestingProfile : public Profile {
 public:
  explicit TestingProfile(const base::FilePath& path = base::FilePath());
  ~TestingProfile() override;

  base::FilePath GetPath() const override { return path_; }
  bool IsOffTheRecord() const override { return original_ != nullptr; }
  PrefService* GetPrefs() override { return &prefs_; }
  const PrefService* GetPrefs() const override { return &prefs_; }
  sync_preferences::TestingPrefServiceSyncable* GetTestingPrefService() { return &prefs_; }
  Profile* GetOriginalProfile() override { return original_ ? original_ : this; }
  Profile* GetPrimaryOTRProfile(bool create_if_needed) override;
  bool HasPrimaryOTRProfile() override { return !!otr_profile_; }

 private:
  // Makes the off-the-record profile; private, so that it comes from GetPrimaryOTRProfile.
  TestingProfile(TestingProfile* original);

  // Holds a folder only when no path was given. Being the first member, it is destroyed after the
  // preferences and the off-the-record profile.
  base::ScopedTempDir temp_dir_;
  base::FilePath path_;
  sync_preferences::TestingPrefServiceSyncable prefs_;
  // Null for a regular profile. Not owned: the original owns this object and outlives it.
  TestingProfile* original_ = nullptr;
  std::unique_ptr<TestingProfile> otr_profile_;
};

#endif  // CHROME_TEST_BASE_TESTING_PROFILE_H_
