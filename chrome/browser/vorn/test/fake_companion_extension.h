#ifndef CHROME_BROWSER_VORN_TEST_FAKE_COMPANION_EXTENSION_H_
#define CHROME_BROWSER_VORN_TEST_FAKE_COMPANION_EXTENSION_H_

#include <optional>
#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "base/values.h"
#include "extensions/common/caller_context.h"

class Profile;

namespace extensions {
class EventRouter;
struct Event;
}  // namespace extensions

namespace vorn {

// Plays the companion extension's side of its contract with the browser, for
// tests: it reaches the browser only through settingsPrivate, as a component
// extension that declares "settingsPrivate" does, so every call meets the
// API's own checks and answers. It writes the rail's and the workspaces'
// keys, sends one-shot commands with a fresh nonce each time, reads the
// browser's request records and hears change events.
//
// Change events come from posted tasks: run the test's task environment
// before looking at changes(). Destroy it before its profile.
class FakeCompanionExtension {
 public:
  // The API's answer to one call.
  struct Answer {
    Answer();
    Answer(Answer&&);
    Answer& operator=(Answer&&);
    ~Answer();

    bool ok() const { return error.empty(); }

    // The call's one result (none on error).
    base::Value result;
    std::string error;
  };

  // As the companion extension, loaded from the component location.
  explicit FakeCompanionExtension(Profile* profile);
  // As another caller, to show what that caller is refused.
  FakeCompanionExtension(Profile* profile, extensions::CallerContext caller);
  FakeCompanionExtension(const FakeCompanionExtension&) = delete;
  FakeCompanionExtension& operator=(const FakeCompanionExtension&) = delete;
  ~FakeCompanionExtension();

  // The companion extension as the browser knows it: its id, the
  // "settingsPrivate" permission of its manifest, the component location.
  static extensions::CallerContext CompanionCaller();

  // settingsPrivate, as it stands.
  Answer GetPref(const std::string& name);
  Answer GetAllPrefs();
  Answer SetPref(const std::string& name, base::Value value);

  // The rail's content: the app list (also kept for carrying out requests),
  // earn items, the account item and the nudge (JSON objects in strings).
  Answer SetApps(base::Value::List apps);
  Answer SetEarn(base::Value::List earn);
  Answer SetAccount(const base::Value::Dict& account);
  Answer SetNudge(const std::string& earn_id, const std::string& text);
  Answer ClearNudge();
  // Display settings.
  Answer SetRailVisible(bool visible);
  Answer SetOpenMode(const std::string& mode);
  // "vorn.workspaces": {"on": on, "list": list}.
  Answer SetWorkspaces(bool on, base::Value::List list);

  // One-shot commands: the payload, a colon and a nonce never sent before.
  Answer SendExpand(bool full_width);
  Answer SendSplit(const std::string& app_id);

  // What the browser wrote: the request records (nothing when the key is
  // empty or holds no JSON object) and the id of the app open in the panel
  // (the text before the last colon; empty when none is open).
  std::optional<base::Value::Dict> ReadSidebarRequest();
  std::optional<base::Value::Dict> ReadWorkspaceRequest();
  std::string ReadOpenApp();

  // Change events. StartListening() is false when the API refuses the
  // listener.
  bool StartListening();
  void StopListening();
  bool listening() const { return listener_id_ != 0; }
  // The argument list of each event heard, in order.
  const std::vector<base::Value::List>& events() const { return events_; }
  // The key of each preference object heard, in order.
  std::vector<std::string> ChangedKeys() const;
  void ClearEvents() { events_.clear(); }
  // Runs for each preference object heard, after it is recorded.
  void SetOnPrefChanged(base::RepeatingCallback<void(const base::Value::Dict& pref)> callback);

  // When on, each "vorn.sidebar.request" heard is carried out on the app list
  // last written ("up", "down", "remove", "add"), which is then written again.
  void set_carry_out_sidebar_requests(bool carry_out) { carry_out_requests_ = carry_out; }
  const base::Value::List& apps() const { return apps_; }

 private:
  Answer Call(const char* function, base::Value::List args);
  Answer SetJsonString(const std::string& name, const base::Value& value);
  std::optional<base::Value::Dict> ReadJsonObject(const std::string& name);
  std::string FreshNonce();
  void OnEvent(const extensions::Event& event);
  void CarryOut(const base::Value::Dict& request);

  Profile* const profile_;
  const extensions::CallerContext caller_;
  base::WeakPtr<extensions::EventRouter> event_router_;
  int listener_id_ = 0;
  std::vector<base::Value::List> events_;
  base::RepeatingCallback<void(const base::Value::Dict&)> on_pref_changed_;
  bool carry_out_requests_ = false;
  base::Value::List apps_;
  int added_apps_ = 0;
};

}  // namespace vorn

#endif  // CHROME_BROWSER_VORN_TEST_FAKE_COMPANION_EXTENSION_H_
