#ifndef CHROME_BROWSER_UI_VIEWS_SIDE_PANEL_EXTENSIONS_EXTENSION_SIDE_PANEL_MANAGER_H_
#define CHROME_BROWSER_UI_VIEWS_SIDE_PANEL_EXTENSIONS_EXTENSION_SIDE_PANEL_MANAGER_H_

#include "base/memory/raw_ptr.h"
#include "base/scoped_observation.h"
#include "extensions/browser/extension_registry.h"
#include "extensions/browser/extension_registry_observer.h"

class Profile;
class SidePanelRegistry;

// Gives every enabled extension of the profile whose manifest declares a
// side panel ("side_panel" with a "default_path", and the "sidePanel"
// permission) its window entry: kExtension under the extension's id, titled
// with the extension's name. Extensions loaded later get theirs as they load.
class ExtensionSidePanelManager : public extensions::ExtensionRegistryObserver {
 public:
  ExtensionSidePanelManager(Profile* profile, SidePanelRegistry* window_registry);
  ExtensionSidePanelManager(const ExtensionSidePanelManager&) = delete;
  ExtensionSidePanelManager& operator=(const ExtensionSidePanelManager&) = delete;
  ~ExtensionSidePanelManager() override;

  // extensions::ExtensionRegistryObserver:
  void OnExtensionLoaded(content::BrowserContext* browser_context,
                         const extensions::Extension* extension) override;

 private:
  void MaybeRegister(const extensions::Extension& extension);

  const raw_ptr<SidePanelRegistry> window_registry_;
  base::ScopedObservation<extensions::ExtensionRegistry, extensions::ExtensionRegistryObserver>
      registry_observation_{this};
};

#endif  // CHROME_BROWSER_UI_VIEWS_SIDE_PANEL_EXTENSIONS_EXTENSION_SIDE_PANEL_MANAGER_H_
