/*
 * Checks when the router watches preferences, what it sends and who hears it, using real event
 * routers on testing profiles. Most tests make the router through its factory, add a Listener,
 * write a preference and then run the task queue, because an event arrives only from a posted
 * task. Counting pending tasks shows whether a write was observed at all, while the recorded
 * events show what was sent. A second fixture swaps in a Local State with a single registered key.
 */
#include "chrome/browser/extensions/api/settings_private/settings_private_event_router.h"

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/json/json_reader.h"
#include "base/test/task_environment.h"
#include "chrome/browser/extensions/api/settings_private/settings_private_event_router_factory.h"
#include "chrome/test/base/scoped_testing_local_state.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "components/prefs/testing_pref_service.h"
#include "extensions/browser/event_router.h"

namespace extensions {
namespace {

constexpr char kEvent[] = "settingsPrivate.onPrefsChanged";

// Bad JSON fails the test but still returns an empty value, so the helper never dereferences an
// optional that holds nothing.
base::Value Json(const char* text) {
  std::optional<base::Value> value = base::JSONReader::Read(text);
  EXPECT_TRUE(value) << text;
  return value ? std::move(*value) : base::Value();
}

// Collects the argument lists of the events one listener hears.
class Listener {
 public:
  Listener(content::BrowserContext* context, const CallerContext& caller) {
    router_ = EventRouter::Get(context)->AsWeakPtr();
    // The callback holds a bare pointer to this object, so the Listener has to stay at the same
    // address until Remove() has run; the destructor sees to that.
    id_ = router_->AddEventListener(
        kEvent, caller,
        base::BindRepeating(&Listener::OnEvent, base::Unretained(this)));
    EXPECT_NE(0, id_);
  }
  explicit Listener(content::BrowserContext* context)
      : Listener(context, CallerContext::ForPage("chrome://settings/")) {}
  ~Listener() { Remove(); }

  // May be called twice: the first call clears router_, so the destructor's own call does nothing.
  // If the event router died with its profile, the weak pointer is null and the removal is skipped
  // too.
  void Remove() {
    if (router_)
      router_->RemoveEventListener(id_);
    router_ = nullptr;
  }

  std::vector<base::Value::List>& events() { return events_; }

 private:
  void OnEvent(const Event& event) {
    EXPECT_EQ(kEvent, event.event_name);
    events_.push_back(event.event_args.Clone());
  }

  base::WeakPtr<EventRouter> router_;
  int id_ = 0;
  std::vector<base::Value::List> events_;
};

// The event's one argument: the list of preference objects.
base::Value::List PrefsOf(const base::Value::List& args) {
  EXPECT_EQ(1u, args.size());
  // EXPECT_EQ records a failure but doesn't return, so this check is what keeps args[0] from being
  // read in an empty list.
  if (args.size() != 1 || !args[0].is_list())
    return base::Value::List();
  return args[0].GetList().Clone();
}

// Member order matters: the task environment and Local State are built before the profile and
// destroyed after it, so both are still there while the profile's router is torn down.
class SettingsPrivateEventRouterTest : public testing::Test {
 protected:
  PrefService* local_state() { return local_state_.Get(); }

  base::test::TaskEnvironment task_environment_;
  ScopedTestingLocalState local_state_;
  TestingProfile profile_;
};

TEST_F(SettingsPrivateEventRouterTest, WatchesOnlyWhileThereAreListeners) {
  SettingsPrivateEventRouter* router = SettingsPrivateEventRouterFactory::GetForProfile(&profile_);
  EXPECT_EQ(router, SettingsPrivateEventRouterFactory::GetForProfile(&profile_));
  EXPECT_FALSE(router->IsWatching());
  local_state()->SetBoolean("vorn.sidebar.rail", false);
  // With no listener the write must not even queue a task. The pending count tells that apart from
  // a task that ran and sent nothing.
  EXPECT_EQ(0u, task_environment_.GetPendingMainThreadTaskCount());

  auto first = std::make_unique<Listener>(&profile_);
  EXPECT_TRUE(router->IsWatching());
  auto second = std::make_unique<Listener>(&profile_);
  // One of two listeners goes, which leaves the event with a listener, so watching has to go on
  // until the second is gone as well.
  first.reset();
  EXPECT_TRUE(router->IsWatching());
  second.reset();
  EXPECT_FALSE(router->IsWatching());

  // This writes true over the false stored above, so it is a real change, and the empty queue
  // below shows that the observer was removed.
  local_state()->SetBoolean("vorn.sidebar.rail", true);
  EXPECT_EQ(0u, task_environment_.GetPendingMainThreadTaskCount());
}

TEST_F(SettingsPrivateEventRouterTest, RouterMadeWhileListenersExistWatchesAtOnce) {
  // The listener comes first here, so the router gets no notice of it being added and has to find
  // it in its constructor.
  Listener listener(&profile_);
  SettingsPrivateEventRouter* router = SettingsPrivateEventRouterFactory::GetForProfile(&profile_);
  EXPECT_TRUE(router->IsWatching());
  local_state()->SetInteger("vorn.network.cost", 2);
  task_environment_.RunUntilIdle();
  ASSERT_EQ(1u, listener.events().size());
}

TEST_F(SettingsPrivateEventRouterTest, ChangeIsSentFromALaterTaskAsAOneElementList) {
  SettingsPrivateEventRouterFactory::GetForProfile(&profile_);
  Listener listener(&profile_);
  local_state()->SetDict("vorn.limits.status", base::Value::Dict().Set("ram_mb", 900));
  // Not inside the write.
  EXPECT_TRUE(listener.events().empty());
  task_environment_.RunUntilIdle();
  ASSERT_EQ(1u, listener.events().size());
  base::Value::List prefs = PrefsOf(listener.events()[0]);
  ASSERT_EQ(1u, prefs.size());
  EXPECT_EQ(Json(R"({"key": "vorn.limits.status", "type": "DICTIONARY",
                     "value": {"ram_mb": 900}})"),
            prefs[0]);

  // The value read when the task runs, not when the write happened.
  local_state()->SetInteger("vorn.network.cost", 1);
  local_state()->SetInteger("vorn.network.cost", 2);
  task_environment_.RunUntilIdle();
  // One event from the dictionary write plus one for each of the two integer writes makes three:
  // changes to the same key are not merged, though the last two events carry the same value.
  ASSERT_EQ(3u, listener.events().size());
  for (size_t i : {1u, 2u}) {
    EXPECT_EQ(Json(R"([{"key": "vorn.network.cost", "type": "NUMBER", "value": 2}])"),
              base::Value(PrefsOf(listener.events()[i])));
  }

  // A write equal to the stored value is no change.
  local_state()->SetInteger("vorn.network.cost", 2);
  task_environment_.RunUntilIdle();
  EXPECT_EQ(3u, listener.events().size());
}

TEST_F(SettingsPrivateEventRouterTest, BrowserWriteReachesEveryProfileWithListeners) {
  TestingProfile second_profile;
  TestingProfile quiet_profile;
  for (TestingProfile* profile : {&profile_, &second_profile, &quiet_profile})
    SettingsPrivateEventRouterFactory::GetForProfile(profile);
  Listener first(&profile_);
  // A second listener on the same profile, this time with an extension as the caller instead of a
  // page; one broadcast has to reach both.
  Listener also_first(&profile_, CallerContext::ForExtension(
                                     "dopehphockekfopobbegdgfcdpgoalbn", {"settingsPrivate"},
                                     mojom::ManifestLocation::kComponent));
  Listener second(&second_profile);
  Listener quiet(&quiet_profile);
  // This profile had a listener and lost it, so its router has started and stopped watching before
  // the writes below.
  quiet.Remove();
  EXPECT_FALSE(SettingsPrivateEventRouterFactory::GetForProfile(&quiet_profile)->IsWatching());

  local_state()->SetDict("vorn.limits.status", base::Value::Dict().Set("cpu_percent", 12.5));
  local_state()->SetInteger("vorn.network.cost", 2);
  task_environment_.RunUntilIdle();

  // Each watching router posts one task per write, and tasks run in the order posted, so every
  // listener hears the status first and the cost second.
  for (Listener* listener : {&first, &also_first, &second}) {
    ASSERT_EQ(2u, listener->events().size());
    base::Value::List status = PrefsOf(listener->events()[0]);
    ASSERT_EQ(1u, status.size());
    EXPECT_EQ("vorn.limits.status", *status[0].GetDict().FindString("key"));
    base::Value::List cost = PrefsOf(listener->events()[1]);
    ASSERT_EQ(1u, cost.size());
    EXPECT_EQ("vorn.network.cost", *cost[0].GetDict().FindString("key"));
  }
  EXPECT_TRUE(quiet.events().empty());
}

TEST_F(SettingsPrivateEventRouterTest, ProfileKeysReachOnlyThatProfile) {
  TestingProfile other_profile;
  SettingsPrivateEventRouterFactory::GetForProfile(&profile_);
  SettingsPrivateEventRouterFactory::GetForProfile(&other_profile);
  Listener mine(&profile_);
  Listener other(&other_profile);
  // Both routers watch this key, but each in its own profile's store, so a write here notifies
  // only the first.
  profile_.GetPrefs()->SetString("homepage", "https://example.com/");
  task_environment_.RunUntilIdle();
  ASSERT_EQ(1u, mine.events().size());
  EXPECT_EQ(Json(R"([{"key": "homepage", "type": "URL", "value": "https://example.com/"}])"),
            base::Value(PrefsOf(mine.events()[0])));
  EXPECT_TRUE(other.events().empty());
}

TEST_F(SettingsPrivateEventRouterTest, UnlistedKeysAreNotWatched) {
  SettingsPrivateEventRouterFactory::GetForProfile(&profile_);
  Listener listener(&profile_);
  // Both writes go to a store in which the router does watch other keys, so only their absence
  // from the list keeps them quiet.
  profile_.GetPrefs()->SetBoolean("vorn.toolbar_pinned_once", true);
  profile_.GetPrefs()->SetString("newtab_page_location_override", "x");
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(listener.events().empty());
}

TEST_F(SettingsPrivateEventRouterTest, AKeyThatNoLongerResolvesIsSentAsAnEmptyList) {
  SettingsPrivateEventRouterFactory::GetForProfile(&profile_);
  Listener listener(&profile_);
  local_state()->SetBoolean("vorn.crash_reports", true);
  // Local State is gone by the time the task runs.
  TestingBrowserProcess::GetGlobal()->SetLocalState(nullptr);
  task_environment_.RunUntilIdle();
  // Put back before the checks, because a failed ASSERT returns from the test at once and would
  // leave Local State unset for teardown.
  TestingBrowserProcess::GetGlobal()->SetLocalState(local_state());
  ASSERT_EQ(1u, listener.events().size());
  // The event still goes out, with no preference object in its list.
  EXPECT_EQ(base::Value::List(), PrefsOf(listener.events()[0]));
}

TEST_F(SettingsPrivateEventRouterTest, ListenersRemovedBeforeTheTaskRunsHearNothing) {
  SettingsPrivateEventRouterFactory::GetForProfile(&profile_);
  auto listener = std::make_unique<Listener>(&profile_);
  local_state()->SetBoolean("vorn.crash_reports", true);
  // The write has already queued its task, so it is the listener check inside the task that stops
  // the event, not the removal of the observers.
  listener->Remove();
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(listener->events().empty());
}

TEST_F(SettingsPrivateEventRouterTest, NothingIsSentOnceTheRouterIsGone) {
  auto doomed_profile = std::make_unique<TestingProfile>();
  SettingsPrivateEventRouterFactory::GetForProfile(doomed_profile.get());
  // Stays alive until the test ends, past the profile, so an event sent too late would be recorded
  // here.
  std::vector<std::string> heard;
  int id = EventRouter::Get(doomed_profile.get())
               ->AddEventListener(kEvent, CallerContext::ForPage("chrome://settings/"),
                                  base::BindRepeating(
                                      [](std::vector<std::string>* heard, const Event& event) {
                                        heard->push_back(event.event_name);
                                      },
                                      &heard));
  ASSERT_NE(0, id);
  local_state()->SetString("vorn.sidebar.open_app", "mail:1");
  // Shows that the write did reach the router; without this, the silence after the profile goes
  // would prove nothing.
  EXPECT_EQ(1u, task_environment_.GetPendingMainThreadTaskCount());
  // The profile goes (with its routers and the listener still registered)
  // while the task is pending.
  doomed_profile.reset();
  // The task is bound to a weak pointer that is no longer valid, so running it does nothing.
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(heard.empty());
  // And Local State no longer tells the dead router anything.
  local_state()->SetString("vorn.sidebar.open_app", "mail:2");
  // The second value differs from the first, so an observer left behind would have queued a task.
  EXPECT_EQ(0u, task_environment_.GetPendingMainThreadTaskCount());
}

// Local State without the product's registrations.
class SettingsPrivateEventRouterBareLocalStateTest : public testing::Test {
 protected:
  SettingsPrivateEventRouterBareLocalStateTest() {
    // Creates the browser process only if there is none, and remembers having done so, so that the
    // destructor deletes only what was made here.
    if (!g_browser_process) {
      TestingBrowserProcess::CreateInstance();
      created_browser_process_ = true;
    }
    local_state_.registry()->RegisterBooleanPref("vorn.sidebar.rail", true);
    TestingBrowserProcess::GetGlobal()->SetLocalState(&local_state_);
  }
  ~SettingsPrivateEventRouterBareLocalStateTest() override {
    // This body runs before the members are destroyed, so the browser process lets go of
    // local_state_ while it still exists. The profile's router goes later, finds no Local State
    // and skips its removal step.
    TestingBrowserProcess::GetGlobal()->SetLocalState(nullptr);
    if (created_browser_process_)
      TestingBrowserProcess::DeleteInstance();
  }

  bool created_browser_process_ = false;
  base::test::TaskEnvironment task_environment_;
  TestingPrefServiceSimple local_state_;
  TestingProfile profile_;
};

TEST_F(SettingsPrivateEventRouterBareLocalStateTest, NoEventForAListedKeyRegisteredNowhere) {
  SettingsPrivateEventRouterFactory::GetForProfile(&profile_);
  Listener listener(&profile_);
  // Refused by the store: nothing to watch, nothing sent.
  local_state_.SetInteger("vorn.network.cost", 2);
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(listener.events().empty());
  // The registered one still works.
  local_state_.SetBoolean("vorn.sidebar.rail", false);
  task_environment_.RunUntilIdle();
  // Exactly one event: the refused key added none, and it didn't keep the router from watching the
  // registered one.
  EXPECT_EQ(1u, listener.events().size());
}

}  // namespace
}  // namespace extensions
