#ifndef EXTENSIONS_BROWSER_EVENT_ROUTER_H_
#define EXTENSIONS_BROWSER_EVENT_ROUTER_H_

#include <map>
#include <memory>
#include <string>

#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "base/observer_list.h"
#include "base/supports_user_data.h"
#include "base/values.h"
#include "extensions/common/caller_context.h"

namespace content {
class BrowserContext;
}

namespace extensions {

// One event to send: its full name and its arguments.
struct Event {
  Event(std::string event_name, base::Value::List event_args);
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event();

  std::string event_name;
  base::Value::List event_args;
};

// What an observer is told about a listener that was added or removed.
struct EventListenerInfo {
  std::string event_name;
  std::string extension_id;
  std::string listener_url;
  content::BrowserContext* browser_context = nullptr;
};

// The event listeners of one profile, and the routing of events to them. A
// listener stands for a script context that called addListener; it is added
// only when its caller may use the event's API.
class EventRouter : public base::SupportsUserData::Data {
 public:
  using ListenerCallback = base::RepeatingCallback<void(const Event& event)>;

  // Told when listeners for the event it registered for come and go.
  class Observer {
   public:
    virtual void OnListenerAdded(const EventListenerInfo& details) {}
    virtual void OnListenerRemoved(const EventListenerInfo& details) {}

   protected:
    virtual ~Observer() = default;
  };

  // The router of |context|, made on first use; it lives as long as the
  // context.
  static EventRouter* Get(content::BrowserContext* context);

  explicit EventRouter(content::BrowserContext* context);
  EventRouter(const EventRouter&) = delete;
  EventRouter& operator=(const EventRouter&) = delete;
  ~EventRouter() override;

  // Adds a listener for |event_name| on behalf of |listener|. Returns its id,
  // or 0 (and adds nothing) when |listener| may not use the event's API.
  int AddEventListener(const std::string& event_name,
                       const CallerContext& listener,
                       ListenerCallback callback);
  // Removing an id that is not (or no longer) a listener does nothing.
  void RemoveEventListener(int listener_id);
  bool HasEventListener(const std::string& event_name) const;

  void RegisterObserver(Observer* observer, const std::string& event_name);
  void UnregisterObserver(Observer* observer);

  // Hands |event| to each listener of its name, in the order they were added.
  // A listener may add or remove listeners meanwhile.
  void BroadcastEvent(std::unique_ptr<Event> event);

  base::WeakPtr<EventRouter> AsWeakPtr() { return weak_factory_.GetWeakPtr(); }

 private:
  struct Listener {
    std::string event_name;
    CallerContext context;
    ListenerCallback callback;
  };

  EventListenerInfo InfoFor(const Listener& listener) const;

  content::BrowserContext* const browser_context_;
  int next_listener_id_ = 1;
  std::map<int, Listener> listeners_;
  std::map<std::string, std::unique_ptr<base::ObserverList<Observer>>> observers_;
  base::WeakPtrFactory<EventRouter> weak_factory_{this};
};

}  // namespace extensions

#endif  // EXTENSIONS_BROWSER_EVENT_ROUTER_H_
