/*
 * Puts the companion extension at the front of a profile's pinned list and sets a flag that makes
 * later calls return early.
 */
#include "chrome/browser/vorn/vorn_toolbar_pin.h"

#include <algorithm>

#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/vorn/vorn_constants.h"
#include "components/prefs/pref_service.h"
#include "extensions/browser/extension_prefs.h"
#include "extensions/common/extension_id.h"

namespace vorn {

void PinVornExtensionOnce(Profile* profile, extensions::ExtensionPrefs* extension_prefs) {
  PrefService* prefs = profile->GetPrefs();
  if (profile->IsOffTheRecord())
    return;
  if (prefs->GetBoolean(kToolbarPinnedOnce))
    return;

  extensions::ExtensionIdList pinned = extension_prefs->GetPinnedExtensions();
  // A companion already in the list keeps its place, and the flag is still set, so a later unpin
  // lasts.
  if (std::find(pinned.begin(), pinned.end(), kVornExtensionId) == pinned.end()) {
    pinned.insert(pinned.begin(), kVornExtensionId);
    extension_prefs->SetPinnedExtensions(pinned);
  }
  prefs->SetBoolean(kToolbarPinnedOnce, true);
}

}  // namespace vorn
