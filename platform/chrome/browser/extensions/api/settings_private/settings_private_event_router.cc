/*
 * Turns preference writes into settings events for one profile. Each added or removed listener
 * makes the router ask again whether the event has listeners, and the answer attaches it to the
 * preference stores or detaches it. An observed change posts a task, and that task reads the value
 * and broadcasts it. listening_ and watched_ have to agree: the pairs are filled in as listening
 * starts and emptied as it stops.
 */
#include "chrome/browser/extensions/api/settings_private/settings_private_event_router.h"

#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/sequenced_task_runner.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/extensions/api/settings_private/prefs_util.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/common/extensions/api/settings_private.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/browser_context.h"

namespace extensions {

namespace settings_api = api::settings_private;

SettingsPrivateEventRouter::SettingsPrivateEventRouter(content::BrowserContext* context)
    : context_(context) {
  EventRouter* event_router = EventRouter::Get(context_);
  event_router_ = event_router->AsWeakPtr();
  event_router->RegisterObserver(this, settings_api::OnPrefsChanged::kEventName);
  // Listeners may be older than this router, so look once now instead of waiting for the next add
  // or remove.
  StartOrStopListeningForPrefsChanges();
}

// The router goes with its profile, after the profile's own store: that
// store's observer list is gone already, so only Local State, which outlives
// every profile, is told to forget us (when it is still the browser's).
SettingsPrivateEventRouter::~SettingsPrivateEventRouter() {
  if (event_router_)
    event_router_->UnregisterObserver(this);
  PrefService* local_state = g_browser_process ? g_browser_process->local_state() : nullptr;
  if (local_state) {
    for (const auto& [service, name] : watched_) {
      if (service == local_state)
        local_state->RemovePrefObserver(name, this);
    }
  }
}

void SettingsPrivateEventRouter::OnListenerAdded(const EventListenerInfo& details) {
  StartOrStopListeningForPrefsChanges();
}

void SettingsPrivateEventRouter::OnListenerRemoved(const EventListenerInfo& details) {
  StartOrStopListeningForPrefsChanges();
}

void SettingsPrivateEventRouter::StartOrStopListeningForPrefsChanges() {
  // Asks for the present state rather than counting calls, so losing one of two listeners changes
  // nothing. An event router that is gone counts as having no listeners.
  bool should_listen =
      event_router_ && event_router_->HasEventListener(settings_api::OnPrefsChanged::kEventName);
  if (should_listen && !listening_)
    StartWatching();
  else if (!should_listen && listening_)
    StopWatching();
  listening_ = should_listen;
}

void SettingsPrivateEventRouter::StartWatching() {
  PrefsUtil prefs_util(Profile::FromBrowserContext(context_));
  for (const auto& [name, type] : PrefsUtil::GetAllowlistedKeys()) {
    PrefService* service = prefs_util.FindServiceForPref(name);
    // A key without a store is skipped, so watched_ holds only pairs that have an observer to
    // remove.
    if (!service)
      continue;
    service->AddPrefObserver(name, this);
    watched_.emplace_back(service, name);
  }
}

void SettingsPrivateEventRouter::StopWatching() {
  for (const auto& [service, name] : watched_)
    service->RemovePrefObserver(name, this);
  watched_.clear();
}

void SettingsPrivateEventRouter::OnPreferenceChanged(PrefService* service,
                                                     const std::string& pref_name) {
  // The weak pointer drops the task if the router dies first. Only the name travels: writes of 1
  // and then 2 post two tasks, and both read 2.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(&SettingsPrivateEventRouter::SendPrefChange,
                                weak_ptr_factory_.GetWeakPtr(), pref_name));
}

void SettingsPrivateEventRouter::SendPrefChange(const std::string& pref_name) {
  // The last listener may have left between the write and this task.
  if (!event_router_ || !event_router_->HasEventListener(settings_api::OnPrefsChanged::kEventName))
    return;
  std::vector<settings_api::PrefObject> prefs;
  PrefsUtil prefs_util(Profile::FromBrowserContext(context_));
  // A key that can't be read leaves the list empty, and the event still goes out.
  if (std::optional<settings_api::PrefObject> pref = prefs_util.GetPref(pref_name))
    prefs.push_back(std::move(*pref));
  event_router_->BroadcastEvent(std::make_unique<Event>(
      settings_api::OnPrefsChanged::kEventName, settings_api::OnPrefsChanged::Create(prefs)));
}

}  // namespace extensions
