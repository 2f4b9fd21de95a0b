#ifndef CHROME_BROWSER_EXTENSIONS_API_SETTINGS_PRIVATE_SETTINGS_PRIVATE_EVENT_ROUTER_H_
#define CHROME_BROWSER_EXTENSIONS_API_SETTINGS_PRIVATE_SETTINGS_PRIVATE_EVENT_ROUTER_H_

#include <string>
#include <utility>
#include <vector>

#include "base/memory/weak_ptr.h"
#include "base/supports_user_data.h"
#include "components/prefs/pref_observer.h"
#include "extensions/browser/event_router.h"

class PrefService;

namespace content {
class BrowserContext;
}

namespace extensions {

// Sends "settingsPrivate.onPrefsChanged" to one profile's listeners. It
// watches the listed keys, each in the store it is served from, only while
// the profile has listeners for the event; a change is sent from a task, so
// the writer finishes before anyone hears of it.
class SettingsPrivateEventRouter : public base::SupportsUserData::Data,
                                   public EventRouter::Observer,
                                   public PrefObserver {
 public:
  explicit SettingsPrivateEventRouter(content::BrowserContext* context);
  SettingsPrivateEventRouter(const SettingsPrivateEventRouter&) = delete;
  SettingsPrivateEventRouter& operator=(const SettingsPrivateEventRouter&) = delete;
  ~SettingsPrivateEventRouter() override;

  bool IsWatching() const { return listening_; }

 protected:
  // EventRouter::Observer:
  void OnListenerAdded(const EventListenerInfo& details) override;
  void OnListenerRemoved(const EventListenerInfo& details) override;

  // PrefObserver:
  void OnPreferenceChanged(PrefService* service, const std::string& pref_name) override;

 private:
  void StartOrStopListeningForPrefsChanges();
  void StartWatching();
  void StopWatching();
  void SendPrefChange(const std::string& pref_name);

  content::BrowserContext* const context_;
  base::WeakPtr<EventRouter> event_router_;
  bool listening_ = false;
  // The (store, key) pairs being watched.
  std::vector<std::pair<PrefService*, std::string>> watched_;
  base::WeakPtrFactory<SettingsPrivateEventRouter> weak_ptr_factory_{this};
};

}  // namespace extensions

#endif  // CHROME_BROWSER_EXTENSIONS_API_SETTINGS_PRIVATE_SETTINGS_PRIVATE_EVENT_ROUTER_H_
