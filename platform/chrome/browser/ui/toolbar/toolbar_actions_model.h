#ifndef CHROME_BROWSER_UI_TOOLBAR_TOOLBAR_ACTIONS_MODEL_H_
#define CHROME_BROWSER_UI_TOOLBAR_TOOLBAR_ACTIONS_MODEL_H_

#include <set>
#include <string>
#include <vector>

#include "base/memory/weak_ptr.h"
#include "base/observer_list.h"
#include "base/observer_list_types.h"
#include "base/scoped_observation.h"
#include "extensions/browser/extension_registry.h"
#include "extensions/browser/extension_registry_observer.h"

class Profile;

namespace extensions {
class Extension;
class ExtensionPrefs;
}  // namespace extensions

// The extension actions of one profile's toolbar: which extensions have an
// action here and which of those are pinned, in toolbar order. The model
// becomes ready when the profile's extension system is; from then on it
// follows extensions that load.
class ToolbarActionsModel : public extensions::ExtensionRegistryObserver {
 public:
  using ActionId = std::string;

  class Observer : public base::CheckedObserver {
   public:
    virtual void OnToolbarActionAdded(const ActionId& id) {}
    virtual void OnToolbarModelInitialized() {}
    virtual void OnToolbarPinnedActionsChanged() {}
  };

  // |profile| and |extension_prefs| (the profile's) must outlive the model.
  // Needs the current thread's task runner: readiness arrives as a task.
  ToolbarActionsModel(Profile* profile, extensions::ExtensionPrefs* extension_prefs);
  ToolbarActionsModel(const ToolbarActionsModel&) = delete;
  ToolbarActionsModel& operator=(const ToolbarActionsModel&) = delete;
  ~ToolbarActionsModel() override;

  void AddObserver(Observer* observer);
  void RemoveObserver(Observer* observer);

  Profile* profile() const { return profile_; }
  bool actions_initialized() const { return actions_initialized_; }
  const std::set<ActionId>& action_ids() const { return action_ids_; }
  // The pinned actions this model holds, in the order of
  // "extensions.pinned_extensions".
  const std::vector<ActionId>& pinned_action_ids() const { return pinned_action_ids_; }
  bool HasAction(const ActionId& action_id) const;
  bool IsActionPinned(const ActionId& action_id) const;

 private:
  void OnReady();
  void InitializeActionList();
  void PopulateActionIds();
  void RemovePinnedDuplicates();
  bool ShouldAddExtension(const extensions::Extension* extension) const;
  void AddAction(const ActionId& action_id);
  std::vector<ActionId> GetFilteredPinnedActionIds() const;
  void UpdatePinnedActionIds();

  // extensions::ExtensionRegistryObserver:
  void OnExtensionLoaded(content::BrowserContext* browser_context,
                         const extensions::Extension* extension) override;

  Profile* const profile_;
  extensions::ExtensionPrefs* const extension_prefs_;
  extensions::ExtensionRegistry* const extension_registry_;

  bool actions_initialized_ = false;
  std::set<ActionId> action_ids_;
  std::vector<ActionId> pinned_action_ids_;
  base::ObserverList<Observer> observers_;

  base::ScopedObservation<extensions::ExtensionRegistry, extensions::ExtensionRegistryObserver>
      extension_registry_observation_{this};
  base::WeakPtrFactory<ToolbarActionsModel> weak_ptr_factory_{this};
};

#endif  // CHROME_BROWSER_UI_TOOLBAR_TOOLBAR_ACTIONS_MODEL_H_
