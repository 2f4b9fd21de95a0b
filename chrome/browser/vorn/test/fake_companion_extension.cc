/*
 * Drives the settingsPrivate API in place of an extension and keeps what comes back. The typed
 * setters shape a value and end in SetPref(), the readers start from GetPref(), and both go
 * through Call(), which turns the API's response into an Answer. Once StartListening() has
 * registered OnEvent(), change events are recorded, optionally applied to the app list by
 * CarryOut(), then passed to the callback. CarryOut() edits a copy of apps_ and writes it through
 * SetApps(), the one place where apps_ changes.
 */
#include "chrome/browser/vorn/test/fake_companion_extension.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/json/json_reader.h"
#include "base/json/json_writer.h"
#include "base/unguessable_token.h"
#include "chrome/browser/extensions/api/settings_private/settings_private_api.h"
#include "chrome/browser/extensions/api/settings_private/settings_private_event_router_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/vorn/vorn_app_rail_prefs.h"
#include "chrome/browser/vorn/vorn_constants.h"
#include "chrome/browser/vorn/vorn_workspace_prefs.h"
#include "extensions/browser/event_router.h"

namespace vorn {

namespace {

constexpr char kOnPrefsChanged[] = "settingsPrivate.onPrefsChanged";

}  // namespace

FakeCompanionExtension::Answer::Answer() = default;
FakeCompanionExtension::Answer::Answer(Answer&&) = default;
FakeCompanionExtension::Answer& FakeCompanionExtension::Answer::operator=(Answer&&) = default;
FakeCompanionExtension::Answer::~Answer() = default;

// static
extensions::CallerContext FakeCompanionExtension::CompanionCaller() {
  return extensions::CallerContext::ForExtension(kVornExtensionId, {"settingsPrivate"},
                                                 extensions::mojom::ManifestLocation::kComponent);
}

FakeCompanionExtension::FakeCompanionExtension(Profile* profile)
    : FakeCompanionExtension(profile, CompanionCaller()) {}

FakeCompanionExtension::FakeCompanionExtension(Profile* profile, extensions::CallerContext caller)
    : profile_(profile), caller_(std::move(caller)) {}

FakeCompanionExtension::~FakeCompanionExtension() {
  // The registered callback holds an unretained pointer to this object, so the listener has to be
  // removed before the object goes.
  StopListening();
}

FakeCompanionExtension::Answer FakeCompanionExtension::Call(const char* function,
                                                            base::Value::List args) {
  ExtensionFunction::ResponseValue response =
      extensions::RunSettingsPrivateFunction(function, profile_, caller_, std::move(args));
  Answer answer;
  if (!response.success()) {
    // A non-empty error is what makes ok() false; result stays a none value.
    answer.error = response.error();
    return answer;
  }
  // A success without arguments is still ok(), with a none result. The value is cloned because the
  // response that owns it ends with this call.
  if (!response.arguments().empty())
    answer.result = response.arguments()[0].Clone();
  return answer;
}

FakeCompanionExtension::Answer FakeCompanionExtension::GetPref(const std::string& name) {
  return Call("settingsPrivate.getPref", base::Value::List().Append(name));
}

FakeCompanionExtension::Answer FakeCompanionExtension::GetAllPrefs() {
  return Call("settingsPrivate.getAllPrefs", base::Value::List());
}

FakeCompanionExtension::Answer FakeCompanionExtension::SetPref(const std::string& name,
                                                               base::Value value) {
  return Call("settingsPrivate.setPref", base::Value::List().Append(name).Append(std::move(value)));
}

FakeCompanionExtension::Answer FakeCompanionExtension::SetJsonString(const std::string& name,
                                                                     const base::Value& value) {
  // A value that cannot be serialised yields no text, and an empty string is then written in its
  // place.
  std::optional<std::string> text = base::WriteJson(value);
  return SetPref(name, base::Value(text.value_or(std::string())));
}

FakeCompanionExtension::Answer FakeCompanionExtension::SetApps(base::Value::List apps) {
  // The copy is taken first because the list itself is moved into the call. apps_ is replaced only
  // when the API answers true, so after a refused write later requests still build on the last
  // accepted list.
  base::Value::List kept = apps.Clone();
  Answer answer = SetPref(kSidebarApps, base::Value(std::move(apps)));
  if (answer.ok() && answer.result == base::Value(true))
    apps_ = std::move(kept);
  return answer;
}

FakeCompanionExtension::Answer FakeCompanionExtension::SetEarn(base::Value::List earn) {
  return SetPref(kSidebarEarn, base::Value(std::move(earn)));
}

FakeCompanionExtension::Answer FakeCompanionExtension::SetAccount(
    const base::Value::Dict& account) {
  return SetJsonString(kSidebarAccount, base::Value(account.Clone()));
}

FakeCompanionExtension::Answer FakeCompanionExtension::SetNudge(const std::string& earn_id,
                                                                const std::string& text) {
  return SetJsonString(kSidebarNudge,
                       base::Value(base::Value::Dict().Set("id", earn_id).Set("text", text)));
}

FakeCompanionExtension::Answer FakeCompanionExtension::ClearNudge() {
  return SetPref(kSidebarNudge, base::Value(""));
}

FakeCompanionExtension::Answer FakeCompanionExtension::SetRailVisible(bool visible) {
  return SetPref(kSidebarRail, base::Value(visible));
}

FakeCompanionExtension::Answer FakeCompanionExtension::SetOpenMode(const std::string& mode) {
  return SetPref(kSidebarOpenMode, base::Value(mode));
}

FakeCompanionExtension::Answer FakeCompanionExtension::SetWorkspaces(bool on,
                                                                     base::Value::List list) {
  return SetJsonString(kWorkspaces,
                       base::Value(base::Value::Dict().Set("on", on).Set("list", std::move(list))));
}

std::string FakeCompanionExtension::FreshNonce() {
  // Unguessable tokens never repeat, across instances and runs too, so a
  // command is never the stored text again.
  return base::UnguessableToken::Create().ToString();
}

FakeCompanionExtension::Answer FakeCompanionExtension::SendExpand(bool full_width) {
  // The text is "1:" or "0:" followed by the token. Pref observers are told only of changed
  // values, so without the token two equal commands in a row would be noticed once.
  return SetPref(kSidebarExpand,
                 base::Value(std::string(full_width ? "1" : "0") + ":" + FreshNonce()));
}

FakeCompanionExtension::Answer FakeCompanionExtension::SendSplit(const std::string& app_id) {
  // The token is hex digits without a colon, so the last colon always ends the payload, even when
  // app_id has colons of its own: "a:b" is sent as "a:b:" plus the token.
  return SetPref(kSidebarSplit, base::Value(app_id + ":" + FreshNonce()));
}

std::optional<base::Value::Dict> FakeCompanionExtension::ReadJsonObject(const std::string& name) {
  Answer answer = GetPref(name);
  // A successful getPref answer is a dictionary whose "value" entry holds the preference.
  // FindString() gives null if that entry is missing or not a string, so list or boolean
  // preferences read as nothing here.
  if (!answer.ok() || !answer.result.is_dict())
    return std::nullopt;
  const std::string* text = answer.result.GetDict().FindString("value");
  if (!text)
    return std::nullopt;
  // Text that parses to something other than an object, such as "[1]", gives nullopt just as
  // malformed text does.
  return base::JSONReader::ReadDict(*text, base::JSON_PARSE_RFC);
}

std::optional<base::Value::Dict> FakeCompanionExtension::ReadSidebarRequest() {
  return ReadJsonObject(kSidebarRequest);
}

std::optional<base::Value::Dict> FakeCompanionExtension::ReadWorkspaceRequest() {
  return ReadJsonObject(kWorkspaceRequest);
}

std::string FakeCompanionExtension::ReadOpenApp() {
  Answer answer = GetPref(kSidebarOpenApp);
  if (!answer.ok() || !answer.result.is_dict())
    return std::string();
  const std::string* text = answer.result.GetDict().FindString("value");
  if (!text)
    return std::string();
  // Searching from the end keeps colons inside the id: "a:b:5" gives "a:b". Text with no colon,
  // such as "nocolon", gives an empty id, and so does ":5".
  size_t colon = text->rfind(':');
  return colon == std::string::npos ? std::string() : text->substr(0, colon);
}

bool FakeCompanionExtension::StartListening() {
  // A second registration would overwrite listener_id_, leaving the first listener impossible to
  // remove and each event recorded twice.
  if (listening())
    return true;
  // The browser makes the router when the profile starts; make sure of it.
  extensions::SettingsPrivateEventRouterFactory::GetForProfile(profile_);
  extensions::EventRouter* router = extensions::EventRouter::Get(profile_);
  // An id of 0 means refusal, which is also what listening() tests. The unretained pointer relies
  // on StopListening() running before destruction.
  listener_id_ = router->AddEventListener(
      kOnPrefsChanged, caller_,
      base::BindRepeating(&FakeCompanionExtension::OnEvent, base::Unretained(this)));
  if (listener_id_)
    event_router_ = router->AsWeakPtr();
  return listening();
}

void FakeCompanionExtension::StopListening() {
  // The weak pointer is null when nothing was registered or the router has already gone, so
  // calling this repeatedly is harmless. Resetting the id lets StartListening() register again;
  // events already recorded stay.
  if (event_router_)
    event_router_->RemoveEventListener(listener_id_);
  event_router_ = nullptr;
  listener_id_ = 0;
}

std::vector<std::string> FakeCompanionExtension::ChangedKeys() const {
  std::vector<std::string> keys;
  for (const base::Value::List& args : events_) {
    // Events whose first argument is not a list are skipped. One event can carry several
    // preferences, so the result may be longer than events(), and a key that changed twice appears
    // twice.
    if (args.empty() || !args[0].is_list())
      continue;
    for (const base::Value& pref : args[0].GetList()) {
      if (const std::string* key = pref.is_dict() ? pref.GetDict().FindString("key") : nullptr)
        keys.push_back(*key);
    }
  }
  return keys;
}

void FakeCompanionExtension::SetOnPrefChanged(
    base::RepeatingCallback<void(const base::Value::Dict& pref)> callback) {
  // A null callback turns the notification off, since OnEvent() tests it before running it.
  on_pref_changed_ = std::move(callback);
}

void FakeCompanionExtension::OnEvent(const extensions::Event& event) {
  // Recording comes before the shape check, so events() also holds events that the rest of this
  // method ignores.
  events_.push_back(event.event_args.Clone());
  if (event.event_args.empty() || !event.event_args[0].is_list())
    return;
  // The loop walks its own copy, so it does not depend on the event's list while CarryOut() and
  // the callback run other code.
  base::Value::List prefs = event.event_args[0].GetList().Clone();
  for (const base::Value& pref : prefs) {
    if (!pref.is_dict())
      continue;
    const base::Value::Dict& object = pref.GetDict();
    const std::string* key = object.FindString("key");
    // The request is carried out before the callback runs, so a callback that looks at apps() sees
    // the list after the move, removal or addition. Text that is not a JSON object is dropped
    // here, but the callback still hears of it.
    if (carry_out_requests_ && key && *key == kSidebarRequest) {
      const std::string* text = object.FindString("value");
      std::optional<base::Value::Dict> request =
          text ? base::JSONReader::ReadDict(*text, base::JSON_PARSE_RFC) : std::nullopt;
      if (request)
        CarryOut(*request);
    }
    if (on_pref_changed_)
      on_pref_changed_.Run(object);
  }
}

void FakeCompanionExtension::CarryOut(const base::Value::Dict& request) {
  const std::string* action = request.FindString("action");
  if (!action)
    return;
  // "add" is handled before the id lookup because its request names a page, not an existing app.
  // The url is required; a missing title becomes an empty name.
  if (*action == "add") {
    const std::string* url = request.FindString("url");
    const std::string* title = request.FindString("title");
    if (!url)
      return;
    base::Value::List apps = apps_.Clone();
    // The counter is raised before use, so the first id is "added-1". It is not lowered when the
    // write is refused, so one instance does not hand out the same number twice.
    apps.Append(base::Value::Dict()
                    .Set("id", "added-" + std::to_string(++added_apps_))
                    .Set("name", title ? *title : std::string())
                    .Set("url", *url));
    SetApps(std::move(apps));
    return;
  }
  const std::string* id = request.FindString("id");
  if (!id)
    return;
  base::Value::List apps = apps_.Clone();
  size_t index = 0;
  // Finds the first entry with the requested id, passing over entries that are not dictionaries.
  // An index equal to the size means no match, and then nothing is written.
  while (index < apps.size()) {
    const std::string* app_id =
        apps[index].is_dict() ? apps[index].GetDict().FindString("id") : nullptr;
    if (app_id && *app_id == *id)
      break;
    ++index;
  }
  if (index == apps.size())
    return;
  // A move past either end fails its condition and falls through to the final return, as an
  // unknown action does, so no write follows. With [a, b, c], "up" for b swaps indexes 1 and 0 to
  // give [b, a, c]; a second "up" finds b at index 0 and returns.
  if (*action == "up" && index > 0)
    std::swap(apps[index], apps[index - 1]);
  else if (*action == "down" && index + 1 < apps.size())
    std::swap(apps[index], apps[index + 1]);
  else if (*action == "remove")
    apps.erase(apps.begin() + static_cast<std::ptrdiff_t>(index));
  else
    return;
  SetApps(std::move(apps));
}

}  // namespace vorn
