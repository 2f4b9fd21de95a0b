#include "chrome/browser/ui/toolbar/toolbar_actions_model.h"

#include <algorithm>

#include "base/functional/bind.h"
#include "base/location.h"
#include "base/one_shot_event.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/vorn/vorn_constants.h"
#include "chrome/browser/vorn/vorn_toolbar_pin.h"
#include "extensions/browser/extension_prefs.h"
#include "extensions/browser/extension_system.h"
#include "extensions/browser/extension_util.h"
#include "extensions/common/extension.h"
#include "extensions/common/manifest_constants.h"

ToolbarActionsModel::ToolbarActionsModel(Profile* profile,
                                         extensions::ExtensionPrefs* extension_prefs)
    : profile_(profile),
      extension_prefs_(extension_prefs),
      extension_registry_(extensions::ExtensionRegistry::Get(profile)) {
  extensions::ExtensionSystem::Get(profile_)->ready().Post(
      FROM_HERE, base::BindOnce(&ToolbarActionsModel::OnReady, weak_ptr_factory_.GetWeakPtr()));
}

ToolbarActionsModel::~ToolbarActionsModel() = default;

void ToolbarActionsModel::AddObserver(Observer* observer) {
  observers_.AddObserver(observer);
}

void ToolbarActionsModel::RemoveObserver(Observer* observer) {
  observers_.RemoveObserver(observer);
}

bool ToolbarActionsModel::HasAction(const ActionId& action_id) const {
  return action_ids_.count(action_id) > 0;
}

bool ToolbarActionsModel::IsActionPinned(const ActionId& action_id) const {
  return std::find(pinned_action_ids_.begin(), pinned_action_ids_.end(), action_id) !=
         pinned_action_ids_.end();
}

void ToolbarActionsModel::OnReady() {
  InitializeActionList();
  // Extensions loaded from here on come through OnExtensionLoaded().
  extension_registry_observation_.Observe(extension_registry_);
  actions_initialized_ = true;
  for (Observer& observer : observers_)
    observer.OnToolbarModelInitialized();
}

void ToolbarActionsModel::InitializeActionList() {
  PopulateActionIds();
  if (!profile_->IsOffTheRecord())
    RemovePinnedDuplicates();
  // Vorn: pin the companion extension once, before the pinned list is read.
  if (HasAction(vorn::kVornExtensionId))
    vorn::PinVornExtensionOnce(profile_, extension_prefs_);
  pinned_action_ids_ = GetFilteredPinnedActionIds();
  // The platform records its start-up metrics of pinned extensions here;
  // this browser keeps no metrics.
}

void ToolbarActionsModel::PopulateActionIds() {
  // An off-the-record profile shares its regular profile's registry, so this
  // is the regular model's set less the extensions not enabled in incognito
  // (ShouldAddExtension() checks that).
  for (const scoped_refptr<const extensions::Extension>& extension :
       extension_registry_->enabled_extensions()) {
    if (ShouldAddExtension(extension.get()))
      action_ids_.insert(extension->id());
  }
}

void ToolbarActionsModel::RemovePinnedDuplicates() {
  extensions::ExtensionIdList pinned = extension_prefs_->GetPinnedExtensions();
  extensions::ExtensionIdList unique;
  std::set<ActionId> seen;
  for (const ActionId& id : pinned) {
    if (seen.insert(id).second)
      unique.push_back(id);
  }
  if (unique.size() != pinned.size())
    extension_prefs_->SetPinnedExtensions(unique);
}

bool ToolbarActionsModel::ShouldAddExtension(const extensions::Extension* extension) const {
  if (profile_->IsOffTheRecord() &&
      !extensions::util::IsIncognitoEnabled(extension->id(), profile_)) {
    return false;
  }
  // The toolbar shows the extensions that declare an action.
  const base::Value::Dict& manifest = extension->manifest_dict();
  return manifest.FindDict(extensions::manifest_keys::kAction) ||
         manifest.FindDict(extensions::manifest_keys::kBrowserAction);
}

void ToolbarActionsModel::OnExtensionLoaded(content::BrowserContext* browser_context,
                                            const extensions::Extension* extension) {
  if (HasAction(extension->id()) || !ShouldAddExtension(extension))
    return;
  AddAction(extension->id());
}

void ToolbarActionsModel::AddAction(const ActionId& action_id) {
  action_ids_.insert(action_id);
  for (Observer& observer : observers_)
    observer.OnToolbarActionAdded(action_id);
  // Vorn: pin the companion extension once when its action arrives late.
  if (action_id == vorn::kVornExtensionId)
    vorn::PinVornExtensionOnce(profile_, extension_prefs_);
  UpdatePinnedActionIds();
}

std::vector<ToolbarActionsModel::ActionId> ToolbarActionsModel::GetFilteredPinnedActionIds()
    const {
  // Pins of extensions that have no action here (not loaded, disabled) stay
  // in the preference but not in the toolbar.
  std::vector<ActionId> pinned = extension_prefs_->GetPinnedExtensions();
  std::erase_if(pinned, [this](const ActionId& id) { return !HasAction(id); });
  return pinned;
}

void ToolbarActionsModel::UpdatePinnedActionIds() {
  pinned_action_ids_ = GetFilteredPinnedActionIds();
  for (Observer& observer : observers_)
    observer.OnToolbarPinnedActionsChanged();
}
