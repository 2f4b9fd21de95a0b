/*
 * Exercises EventRouter through fake browser contexts: one router per context, delivery by event
 * name, observer notices, refused callers and removal during a broadcast. Callbacks and the
 * observer write strings into vectors, so comparing a whole vector checks order and count as well
 * as content.
 */
#include "extensions/browser/event_router.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "content/public/browser/browser_context.h"

namespace extensions {
namespace {

constexpr char kEvent[] = "settingsPrivate.onPrefsChanged";

// The least a BrowserContext needs to be created; the router uses it for its user data and as a
// pointer in listener details, so the empty path does not matter.
class FakeBrowserContext : public content::BrowserContext {
 public:
  base::FilePath GetPath() const override { return base::FilePath(); }
  bool IsOffTheRecord() const override { return false; }
};

// Logs each notice as "added" or "removed", then the event name and the listener's URL, which
// tells apart listeners of the same event.
class RecordingObserver : public EventRouter::Observer {
 public:
  void OnListenerAdded(const EventListenerInfo& details) override {
    log.push_back("added " + details.event_name + " " + details.listener_url);
  }
  void OnListenerRemoved(const EventListenerInfo& details) override {
    log.push_back("removed " + details.event_name + " " + details.listener_url);
  }
  std::vector<std::string> log;
};

// The callback holds a plain pointer to the vector, so the vector must be alive whenever an event
// is broadcast. The name is copied into the callback; "first" yields entries such as
// "first:settingsPrivate.onPrefsChanged".
EventRouter::ListenerCallback Record(std::vector<std::string>* seen, std::string who) {
  return base::BindRepeating(
      [](std::vector<std::string>* seen, const std::string& who, const Event& event) {
        seen->push_back(who + ":" + event.event_name);
      },
      seen, who);
}

TEST(EventRouterTest, OneRouterPerContext) {
  FakeBrowserContext a;
  FakeBrowserContext b;
  EXPECT_EQ(EventRouter::Get(&a), EventRouter::Get(&a));
  EXPECT_NE(EventRouter::Get(&a), EventRouter::Get(&b));
}

TEST(EventRouterTest, ListenersComeAndGoAndObserversHearOfIt) {
  FakeBrowserContext context;
  EventRouter* router = EventRouter::Get(&context);
  RecordingObserver observer;
  router->RegisterObserver(&observer, kEvent);
  std::vector<std::string> seen;

  EXPECT_FALSE(router->HasEventListener(kEvent));
  int first = router->AddEventListener(kEvent, CallerContext::ForPage("chrome://settings/"),
                                       Record(&seen, "first"));
  int second = router->AddEventListener(
      kEvent, CallerContext::ForPage("chrome://password-manager/"), Record(&seen, "second"));
  ASSERT_NE(0, first);
  ASSERT_NE(0, second);
  EXPECT_NE(first, second);
  EXPECT_TRUE(router->HasEventListener(kEvent));

  router->BroadcastEvent(std::make_unique<Event>(kEvent, base::Value::List()));
  // No listener has this name, so the expected list below holds only the two entries of the first
  // broadcast.
  router->BroadcastEvent(std::make_unique<Event>("settingsPrivate.other", base::Value::List()));
  EXPECT_EQ((std::vector<std::string>{"first:" + std::string(kEvent),
                                      "second:" + std::string(kEvent)}),
            seen);

  router->RemoveEventListener(first);
  // The second listener still has the event's name, so removing one of two does not change the
  // answer.
  EXPECT_TRUE(router->HasEventListener(kEvent));
  router->RemoveEventListener(first);  // Twice is harmless.
  router->RemoveEventListener(second);
  EXPECT_FALSE(router->HasEventListener(kEvent));
  // Four entries also show that the repeated removal of the first id told the observer nothing.
  EXPECT_EQ((std::vector<std::string>{
                "added " + std::string(kEvent) + " chrome://settings/",
                "added " + std::string(kEvent) + " chrome://password-manager/",
                "removed " + std::string(kEvent) + " chrome://settings/",
                "removed " + std::string(kEvent) + " chrome://password-manager/"}),
            observer.log);
  // The observer is declared after the context and so is destroyed before it; unregistering keeps
  // the router from holding a pointer to a dead observer.
  router->UnregisterObserver(&observer);
}

TEST(EventRouterTest, ListenersOfCallersWithoutAccessAreNotAdded) {
  FakeBrowserContext context;
  EventRouter* router = EventRouter::Get(&context);
  RecordingObserver observer;
  router->RegisterObserver(&observer, kEvent);
  std::vector<std::string> seen;
  // Refusal covers a web page, a chrome page other than those accepted above, and an extension
  // given "settingsPrivate" with the kInternal location.
  const CallerContext kRefused[] = {
      CallerContext::ForPage("https://example.com/"),
      CallerContext::ForPage("chrome://history/"),
      CallerContext::ForExtension("abcdefghijklmnopabcdefghijklmnop", {"settingsPrivate"},
                                  mojom::ManifestLocation::kInternal),
  };
  for (const CallerContext& caller : kRefused)
    EXPECT_EQ(0, router->AddEventListener(kEvent, caller, Record(&seen, "x"))) << caller.url;
  EXPECT_FALSE(router->HasEventListener(kEvent));
  // A refused caller must leave no trace: no listener, no notice to the observer and, after the
  // broadcast, no callback run.
  EXPECT_TRUE(observer.log.empty());
  router->BroadcastEvent(std::make_unique<Event>(kEvent, base::Value::List()));
  EXPECT_TRUE(seen.empty());
  router->UnregisterObserver(&observer);
}

TEST(EventRouterTest, AListenerMayRemoveAnotherDuringABroadcast) {
  FakeBrowserContext context;
  EventRouter* router = EventRouter::Get(&context);
  std::vector<std::string> seen;
  // The remover has to be added first to run first, before the victim's id is known, so it is
  // bound to the address of this variable and reads the id when it runs.
  int victim = 0;
  router->AddEventListener(
      kEvent, CallerContext::ForPage("chrome://settings/"),
      base::BindRepeating(
          [](EventRouter* router, int* victim, std::vector<std::string>* seen, const Event&) {
            seen->push_back("remover");
            router->RemoveEventListener(*victim);
          },
          router, &victim, &seen));
  victim = router->AddEventListener(kEvent, CallerContext::ForPage("chrome://settings/"),
                                    Record(&seen, "victim"));
  // The broadcast collects ids 1 and 2; the callback of 1 erases 2, whose lookup then fails, so
  // only "remover" is recorded.
  router->BroadcastEvent(std::make_unique<Event>(kEvent, base::Value::List()));
  EXPECT_EQ(std::vector<std::string>{"remover"}, seen);
}

}  // namespace
}  // namespace extensions
