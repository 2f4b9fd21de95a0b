#include "chrome/browser/extensions/chrome_extension_system.h"

#include "base/check.h"
#include "chrome/browser/extensions/component_loader.h"
#include "chrome/browser/profiles/profile.h"

namespace extensions {

ChromeExtensionSystem::Shared::Shared(Profile* profile)
    : profile_(profile), component_loader_(std::make_unique<ComponentLoader>(profile)) {}

ChromeExtensionSystem::Shared::~Shared() = default;

void ChromeExtensionSystem::Shared::Init(bool extensions_enabled) {
  initialized_ = true;
  // Component extensions load even when extensions are disabled: the
  // browser's own features depend on them.
  component_loader_->AddDefaultComponentExtensions(/*skip_session_components=*/false);
  // The extension service's start: the component extensions first. This
  // browser installs no other extensions.
  component_loader_->LoadAll();
  is_ready_ = true;
  ready_.Signal();
}

ChromeExtensionSystem::ChromeExtensionSystem(Profile* profile)
    : profile_(profile), shared_(std::make_unique<Shared>(profile)) {
  CHECK(!profile_->IsOffTheRecord());
}

ChromeExtensionSystem::~ChromeExtensionSystem() = default;

void ChromeExtensionSystem::InitForRegularProfile(bool extensions_enabled) {
  CHECK(!profile_->IsOffTheRecord());
  if (shared_->initialized())
    return;  // Already initialized.
  shared_->Init(extensions_enabled);
}

bool ChromeExtensionSystem::is_ready() const {
  return shared_->is_ready();
}

const base::OneShotEvent& ChromeExtensionSystem::ready() const {
  return shared_->ready();
}

ComponentLoader* ChromeExtensionSystem::component_loader() {
  return shared_->component_loader();
}

}  // namespace extensions
