/*
 * Turns extension manifests into side-panel entries for one window. Extensions already enabled are
 * scanned at construction and later ones arrive through the registry observer; both pass the same
 * manifest test before an entry goes into the window's registry.
 */
#include "chrome/browser/ui/views/side_panel/extensions/extension_side_panel_manager.h"

#include <memory>

#include "base/strings/utf_string_conversions.h"
#include "base/values.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/views/side_panel/side_panel_entry.h"
#include "chrome/browser/ui/views/side_panel/side_panel_registry.h"
#include "extensions/browser/extensions_browser_client.h"

namespace {

bool DeclaresSidePanel(const extensions::Extension& extension) {
  const base::Value::Dict& manifest = extension.manifest_dict();
  // FindDict and FindString give null for a missing key and for a value of another type alike, so
  // a "default_path" of 7 counts as undeclared.
  const base::Value::Dict* side_panel = manifest.FindDict("side_panel");
  if (!side_panel || !side_panel->FindString("default_path"))
    return false;
  const base::Value::List* permissions = manifest.FindList("permissions");
  if (!permissions)
    return false;
  for (const base::Value& permission : *permissions) {
    // The type test must come first, because GetString may only be called on a string value.
    if (permission.is_string() && permission.GetString() == "sidePanel")
      return true;
  }
  return false;
}

}  // namespace

ExtensionSidePanelManager::ExtensionSidePanelManager(Profile* profile,
                                                     SidePanelRegistry* window_registry)
    : window_registry_(window_registry) {
  if (!extensions::ExtensionsBrowserClient::IsInstalled())
    return;
  extensions::ExtensionRegistry* registry = extensions::ExtensionRegistry::Get(profile);
  if (!registry)
    return;
  for (const auto& extension : registry->enabled_extensions())
    MaybeRegister(*extension);
  registry_observation_.Observe(registry);
}

// Destroying registry_observation_ ends the observation, so the registry never calls a manager
// that is gone.
ExtensionSidePanelManager::~ExtensionSidePanelManager() = default;

void ExtensionSidePanelManager::OnExtensionLoaded(content::BrowserContext* browser_context,
                                                  const extensions::Extension* extension) {
  if (extension)
    MaybeRegister(*extension);
}

void ExtensionSidePanelManager::MaybeRegister(const extensions::Extension& extension) {
  if (!DeclaresSidePanel(extension))
    return;
  auto entry = std::make_unique<SidePanelEntry>(
      SidePanelEntry::Key(SidePanelEntry::Id::kExtension, extension.id()));
  entry->set_name(base::UTF8ToUTF16(extension.name()));
  // The registry refuses a key already taken, so loading the same id again adds no second entry.
  window_registry_->Register(std::move(entry));
}
