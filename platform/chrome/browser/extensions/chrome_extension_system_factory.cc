/*
 * Looks up the extension system for a browser context. The context is first mapped to its original
 * profile, and the system sits inside a holder in that profile's user data, so profile and system
 * end together and later lookups return the same pointer.
 */
#include "chrome/browser/extensions/chrome_extension_system_factory.h"

#include <memory>
#include <utility>

#include "base/supports_user_data.h"
#include "chrome/browser/extensions/chrome_extension_system.h"
#include "chrome/browser/profiles/profile.h"

namespace extensions {
namespace {

// Only the address matters, as a key unique to this holder.
const char kUserDataKey = 0;

class ExtensionSystemHolder : public base::SupportsUserData::Data {
 public:
  explicit ExtensionSystemHolder(Profile* profile) : system_(profile) {}
  ChromeExtensionSystem* system() { return &system_; }

 private:
  ChromeExtensionSystem system_;
};

}  // namespace

// static
ChromeExtensionSystemFactory* ChromeExtensionSystemFactory::GetInstance() {
  static base::NoDestructor<ChromeExtensionSystemFactory> instance;
  return instance.get();
}

ChromeExtensionSystemFactory::ChromeExtensionSystemFactory() = default;
ChromeExtensionSystemFactory::~ChromeExtensionSystemFactory() = default;

ChromeExtensionSystem* ChromeExtensionSystemFactory::GetForBrowserContext(
    content::BrowserContext* context) {
  Profile* original = Profile::FromBrowserContext(context)->GetOriginalProfile();
  auto* holder = static_cast<ExtensionSystemHolder*>(original->GetUserData(&kUserDataKey));
  if (!holder) {
    // The holder gets the original profile, never the off-the-record one, because
    // ChromeExtensionSystem CHECKs for that.
    auto owned = std::make_unique<ExtensionSystemHolder>(original);
    // Taken before the move below, which leaves owned null.
    holder = owned.get();
    original->SetUserData(&kUserDataKey, std::move(owned));
  }
  return holder->system();
}

}  // namespace extensions
