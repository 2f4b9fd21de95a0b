/*
 * Builds test profiles, with an off-the-record one made on demand from its original.
 */
#include "chrome/test/base/testing_profile.h"

#include "base/check.h"
#include "chrome/browser/prefs/browser_prefs.h"

TestingProfile::TestingProfile(const base::FilePath& path) {
  if (path.empty()) {
    CHECK(temp_dir_.CreateUniqueTempDir());
    path_ = temp_dir_.GetPath();
  } else {
    path_ = path;
  }
  chrome::RegisterProfilePrefs(prefs_.registry(), "en-US");
}

// Shares the original's folder but registers its own preferences, so values set in one do not show
// up in the other.
TestingProfile::TestingProfile(TestingProfile* original)
    : path_(original->GetPath()), original_(original) {
  chrome::RegisterProfilePrefs(prefs_.registry(), "en-US");
}

TestingProfile::~TestingProfile() = default;

Profile* TestingProfile::GetPrimaryOTRProfile(bool create_if_needed) {
  // An off-the-record profile answers with itself and never creates another.
  if (original_)
    return this;
  if (!otr_profile_ && create_if_needed)
    otr_profile_.reset(new TestingProfile(this));
  return otr_profile_.get();
}
