#ifndef CHROME_BROWSER_PROFILES_PROFILE_H_
#define CHROME_BROWSER_PROFILES_PROFILE_H_

#include "base/files/file_path.h"
#include "content/public/browser/browser_context.h"

class PrefService;

// A user's profile: its folder and its preference store. An off-the-record
// profile belongs to a regular one and keeps nothing on disk.
class Profile : public content::BrowserContext {
 public:
  Profile() = default;
  Profile(const Profile&) = delete;
  Profile& operator=(const Profile&) = delete;
  ~Profile() override = default;

  static Profile* FromBrowserContext(content::BrowserContext* context) {
    return static_cast<Profile*>(context);
  }

  virtual PrefService* GetPrefs() = 0;
  virtual const PrefService* GetPrefs() const = 0;
  virtual Profile* GetOriginalProfile() = 0;
  // The profile's off-the-record profile, made on demand when asked to.
  virtual Profile* GetPrimaryOTRProfile(bool create_if_needed) = 0;
  virtual bool HasPrimaryOTRProfile() = 0;
  bool IsRegularProfile() const { return !IsOffTheRecord(); }
};

#endif  // CHROME_BROWSER_PROFILES_PROFILE_H_
