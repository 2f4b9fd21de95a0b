/*
 * Keeps the event listeners of one browser context and delivers events to them by name.
 * AddEventListener() stores a listener under a fresh id once ExtensionAPI allows its caller, and
 * BroadcastEvent() later finds it by that id. Observers are kept in a separate map by event name
 * and hear of a change after the listener map has been updated.
 */
#include "extensions/browser/event_router.h"

#include <vector>

#include "content/public/browser/browser_context.h"
#include "extensions/common/extension_api.h"

namespace extensions {

namespace {

// Only the address of this constant matters: it is the key of the router in a context's user data,
// so its value is never read.
const char kEventRouterUserDataKey = 0;

}  // namespace

Event::Event(std::string event_name, base::Value::List event_args)
    : event_name(std::move(event_name)), event_args(std::move(event_args)) {}

Event::~Event() = default;

// static
EventRouter* EventRouter::Get(content::BrowserContext* context) {
  auto* router = static_cast<EventRouter*>(context->GetUserData(&kEventRouterUserDataKey));
  if (!router) {
    // The raw pointer is taken before ownership moves to the context, which then deletes the
    // router with its user data.
    auto owned = std::make_unique<EventRouter>(context);
    router = owned.get();
    context->SetUserData(&kEventRouterUserDataKey, std::move(owned));
  }
  return router;
}

EventRouter::EventRouter(content::BrowserContext* context) : browser_context_(context) {}

// Observers are not told: the profile, and they with it, is going away.
EventRouter::~EventRouter() = default;

int EventRouter::AddEventListener(const std::string& event_name,
                                  const CallerContext& listener,
                                  ListenerCallback callback) {
  // A refused caller uses up no id and no observer is told. Ids start at 1, so 0 can stand for
  // refusal.
  if (!ExtensionAPI::GetSharedInstance()->IsAvailable(event_name, listener))
    return 0;
  int id = next_listener_id_++;
  Listener& added = listeners_[id];
  added.event_name = event_name;
  added.context = listener;
  added.callback = std::move(callback);
  EventListenerInfo info = InfoFor(added);
  auto it = observers_.find(event_name);
  if (it != observers_.end())
    it->second->Notify([&](Observer* observer) { observer->OnListenerAdded(info); });
  return id;
}

void EventRouter::RemoveEventListener(int listener_id) {
  auto found = listeners_.find(listener_id);
  if (found == listeners_.end())
    return;
  // The details are copied out before erase() destroys the listener they come from.
  EventListenerInfo info = InfoFor(found->second);
  listeners_.erase(found);
  auto it = observers_.find(info.event_name);
  if (it != observers_.end())
    it->second->Notify([&](Observer* observer) { observer->OnListenerRemoved(info); });
}

bool EventRouter::HasEventListener(const std::string& event_name) const {
  for (const auto& [id, listener] : listeners_) {
    if (listener.event_name == event_name)
      return true;
  }
  return false;
}

void EventRouter::RegisterObserver(Observer* observer, const std::string& event_name) {
  // Indexing creates a null entry for a new name, which the check then fills with a list.
  auto& list = observers_[event_name];
  if (!list)
    list = std::make_unique<base::ObserverList<Observer>>();
  list->AddObserver(observer);
}

void EventRouter::UnregisterObserver(Observer* observer) {
  // An observer may be registered for several names, so every list is asked to drop it.
  for (auto& [name, list] : observers_)
    list->RemoveObserver(observer);
}

void EventRouter::BroadcastEvent(std::unique_ptr<Event> event) {
  // The ids are collected first so that listeners can change the map during the loop. Ids only
  // grow, so map order is the order of adding; a listener added meanwhile is not in this list and
  // misses the event.
  std::vector<int> ids;
  for (const auto& [id, listener] : listeners_) {
    if (listener.event_name == event->event_name)
      ids.push_back(id);
  }
  base::WeakPtr<EventRouter> self = AsWeakPtr();
  for (int id : ids) {
    // A listener may have removed another one, or the router may be gone.
    if (!self)
      return;
    auto it = listeners_.find(id);
    if (it == listeners_.end())
      continue;
    // Running a copy keeps the callback's bound state alive when the listener removes itself.
    ListenerCallback callback = it->second.callback;
    callback.Run(*event);
  }
}

EventListenerInfo EventRouter::InfoFor(const Listener& listener) const {
  EventListenerInfo info;
  info.event_name = listener.event_name;
  info.extension_id = listener.context.extension_id;
  info.listener_url = listener.context.url;
  info.browser_context = browser_context_;
  return info;
}

}  // namespace extensions
