/*
 * Plays a script of preference writes against a profile's settings API and prints what comes back.
 * Start() adds the change listener, then posts PlayNext(), which passes over blank and bad lines
 * until ParseLine() yields a call, and posts RunCall() with that call's delay. RunCall() counts
 * and prints the answer and returns to PlayNext(), so at most one call is pending; after the last
 * line come the summary and the done callback. Tasks and listener hold weak pointers, so
 * destroying the player drops whatever is still waiting.
 */
#include "chrome/browser/vorn/shell/vorn_companion_script.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "base/functional/bind.h"
#include "base/json/json_writer.h"
#include "base/location.h"
#include "base/strings/string_split.h"
#include "base/strings/string_util.h"
#include "base/task/single_thread_task_runner.h"
#include "chrome/browser/extensions/api/settings_private/settings_private_api.h"
#include "chrome/browser/extensions/api/settings_private/settings_private_event_router_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/vorn/shell/vorn_script_file.h"
#include "extensions/browser/event_router.h"
#include "extensions/common/caller_context.h"

namespace {

constexpr char kOnPrefsChanged[] = "settingsPrivate.onPrefsChanged";
constexpr char kSetPref[] = "settingsPrivate.setPref";
constexpr char kCallerUrl[] = "chrome://settings/";
// Quoted in ParseLine()'s messages, so it has to change along with the members accepted there.
constexpr char kLineForm[] = R"({"name": KEY, "value": VALUE, "delay_ms": N})";
// Long values (icon data, app lists) are cut so each line stays readable.
constexpr size_t kMaxValueChars = 160;

// The limit counts bytes of JSON text and includes the dots: 160 bytes stay whole, while 161
// become the first 157 and "...".
std::string Short(const base::Value& value) {
  std::optional<std::string> text = base::WriteJson(value);
  if (!text)
    return "<unprintable " + std::string(base::Value::GetTypeName(value.type())) + ">";
  if (text->size() > kMaxValueChars) {
    text->resize(kMaxValueChars - 3);
    text->append("...");
  }
  return *text;
}

// "3 calls answered true, 2 answered false, 1 failed": the counts that are
// not zero, the word "call" once, with the first.
std::string DescribeCalls(int answered_true,
                          int answered_false,
                          int answered_otherwise,
                          int failed) {
  // The order here is the order in the text. Counts of 1, 0, 0 and 2 give "1 call answered true, 2
  // failed": the zeros are passed over, and only the first part printed carries the noun.
  const std::pair<int, const char*> counts[] = {
      {answered_true, "answered true"},
      {answered_false, "answered false"},
      {answered_otherwise, "answered something else"},
      {failed, "failed"},
  };
  std::string text;
  for (const auto& [count, what] : counts) {
    if (!count)
      continue;
    if (text.empty())
      text = std::to_string(count) + (count == 1 ? " call " : " calls ") + what;
    else
      text += ", " + std::to_string(count) + " " + what;
  }
  return text.empty() ? "no calls" : text;
}

void PrintToStdout(const std::string& line) {
  std::fprintf(stdout, "[companion-script] %s\n", line.c_str());
  // Flushed line by line, because stdout is usually block-buffered when it goes to a pipe or a
  // file, and the lines would show up late.
  std::fflush(stdout);
}

}  // namespace

// SPLIT_WANT_ALL keeps the blank lines, so an index in |lines_| plus one is the line's number in
// the file. An empty |output| is replaced by standard output, so Print() can run it without a
// check.
CompanionScriptPlayer::CompanionScriptPlayer(Profile* profile,
                                             const std::string& script,
                                             CompanionScriptOutput output,
                                             base::OnceClosure on_done,
                                             extensions::CallerContext caller)
    : profile_(profile),
      caller_(std::move(caller)),
      lines_(base::SplitString(script, "\n", base::KEEP_WHITESPACE, base::SPLIT_WANT_ALL)),
      output_(output ? std::move(output) : base::BindRepeating(&PrintToStdout)),
      on_done_(std::move(on_done)) {}

// |event_router_| is set only if the listener was added, and as a weak pointer it turns null if
// the router goes first; in both cases there is nothing to remove.
CompanionScriptPlayer::~CompanionScriptPlayer() {
  if (event_router_)
    event_router_->RemoveEventListener(listener_id_);
}

// static
extensions::CallerContext CompanionScriptPlayer::SettingsPageCaller() {
  return extensions::CallerContext::ForPage(kCallerUrl);
}

// Needs a current default task runner on the calling thread. The listener is added before the
// first step is posted, so changes made by the first call are heard too.
void CompanionScriptPlayer::Start() {
  task_runner_ = base::SingleThreadTaskRunner::GetCurrentDefault();
  if (caller_.is_extension())
    Print("calls made as the extension " + caller_.extension_id);
  extensions::SettingsPrivateEventRouterFactory::GetForProfile(profile_);
  extensions::EventRouter* router = extensions::EventRouter::Get(profile_);
  listener_id_ = router->AddEventListener(
      kOnPrefsChanged, caller_,
      base::BindRepeating(&CompanionScriptPlayer::OnEvent, weak_factory_.GetWeakPtr()));
  // An id of 0 means that the listener was refused. The script is played all the same, without
  // event lines.
  if (listener_id_)
    event_router_ = router->AsWeakPtr();
  else
    Print("events: refused by the settings API");
  // Posted rather than called, so that even an empty script can't run |on_done_| before Start()
  // has returned.
  task_runner_->PostTask(
      FROM_HERE, base::BindOnce(&CompanionScriptPlayer::PlayNext, weak_factory_.GetWeakPtr()));
}

std::optional<CompanionScriptPlayer::Call> CompanionScriptPlayer::ParseLine(size_t line_number,
                                                                            size_t column_offset,
                                                                            std::string_view line) {
  std::string prefix = "line " + std::to_string(line_number) + ": ";
  std::string error;
  std::optional<base::Value::Dict> parsed = ParseScriptLine(line, column_offset, &error);
  if (!parsed) {
    Print(prefix + error + " (the form is " + kLineForm + "); skipped");
    return std::nullopt;
  }
  const base::Value::Dict& dict = *parsed;
  // Refuses unknown members, so that a misspelled "delay_ms" is reported instead of the call being
  // made without its wait.
  for (const auto [key, value] : dict) {
    if (key != "name" && key != "value" && key != "delay_ms") {
      Print(prefix + "unknown member \"" + key + "\" (the form is " + kLineForm + "); skipped");
      return std::nullopt;
    }
  }
  const std::string* name = dict.FindString("name");
  if (!name) {
    Print(prefix + "\"name\" must be a string (the form is " + kLineForm + "); skipped");
    return std::nullopt;
  }
  const base::Value* value = dict.Find("value");
  // Only a missing member is refused; a JSON null is a value and passes.
  if (!value) {
    Print(prefix + "\"value\" is missing (the form is " + kLineForm + "); skipped");
    return std::nullopt;
  }
  base::TimeDelta delay;
  if (const base::Value* delay_ms = dict.Find("delay_ms")) {
    std::optional<double> ms = delay_ms->GetIfDouble();
    // GetIfDouble() takes integers as well, so 1500 and 1500.0 both pass, while 1.5 fails because
    // its floor is 1. The upper bound also keeps the cast below within range.
    if (!ms || *ms < 0 || *ms != std::floor(*ms) ||
        *ms > static_cast<double>(std::numeric_limits<int>::max())) {
      Print(prefix + "\"delay_ms\" must be a whole number of milliseconds from 0 to " +
            std::to_string(std::numeric_limits<int>::max()) + "; skipped");
      return std::nullopt;
    }
    delay = base::Milliseconds(static_cast<int64_t>(*ms));
  }
  return Call{line_number, *name, value->Clone(), delay};
}

// Posts one call at most and returns; RunCall() comes back here for the next. A delay therefore
// counts from the previous answer, not from the start of the script.
void CompanionScriptPlayer::PlayNext() {
  while (next_line_ < lines_.size()) {
    size_t line_number = next_line_ + 1;
    const std::string& full_line = lines_[next_line_++];
    std::string_view line = base::TrimWhitespaceASCII(full_line, base::TRIM_ALL);
    if (line.empty())
      continue;
    // |line| is a view into |full_line|, so the difference of the two pointers is the number of
    // characters trimmed from the front: 3 for a line indented by three spaces. It lets a JSON
    // error name the column in the file.
    std::optional<Call> call =
        ParseLine(line_number, static_cast<size_t>(line.data() - full_line.data()), line);
    if (!call) {
      ++bad_lines_;
      continue;
    }
    // Copied out first, because |call| is moved from in the same argument list, where the order of
    // evaluation is not fixed.
    base::TimeDelta delay = call->delay;
    task_runner_->PostDelayedTask(FROM_HERE,
                                  base::BindOnce(&CompanionScriptPlayer::RunCall,
                                                 weak_factory_.GetWeakPtr(), std::move(*call)),
                                  delay);
    return;
  }
  // Set before the callback runs, so that done() is already true there.
  done_ = true;
  std::string summary =
      "done: " + DescribeCalls(answered_true_, answered_false_, answered_otherwise_, failed_);
  if (bad_lines_)
    summary += ", " + std::to_string(bad_lines_) + (bad_lines_ == 1 ? " bad line" : " bad lines");
  Print(summary + "; still listening");
  // Kept as the last step: neither this method nor RunCall() touches the player afterwards.
  if (on_done_)
    std::move(on_done_).Run();
}

void CompanionScriptPlayer::RunCall(Call call) {
  // Built before the call is made, because |call.value| is moved into the arguments.
  std::string text = "line " + std::to_string(call.line_number) + ": setPref " + call.name + " " +
                     Short(call.value) + " -> ";
  ExtensionFunction::ResponseValue response = extensions::RunSettingsPrivateFunction(
      kSetPref, profile_, caller_,
      base::Value::List().Append(call.name).Append(std::move(call.value)));
  if (!response.success()) {
    ++failed_;
    text += "error: " + response.error();
  } else if (response.arguments().empty()) {
    ++answered_otherwise_;
    text += "(no result)";
  } else {
    const base::Value& result = response.arguments()[0];
    // Only a real boolean counts as true or false; a result of another type, like an empty one,
    // goes to |answered_otherwise_|.
    if (result.is_bool())
      ++(result.GetBool() ? answered_true_ : answered_false_);
    else
      ++answered_otherwise_;
    text += Short(result);
  }
  Print(text);
  PlayNext();
}

// Expects the list of changed preferences as the first argument and ignores an event of another
// shape. An entry lacking its key or value is still printed, with a placeholder.
void CompanionScriptPlayer::OnEvent(const extensions::Event& event) {
  if (event.event_args.empty() || !event.event_args[0].is_list())
    return;
  const base::Value::List& prefs = event.event_args[0].GetList();
  if (prefs.empty()) {
    Print("event: a preference changed that no longer resolves");
    return;
  }
  for (const base::Value& pref : prefs) {
    if (!pref.is_dict())
      continue;
    const std::string* key = pref.GetDict().FindString("key");
    const base::Value* value = pref.GetDict().Find("value");
    Print("event: " + (key ? *key : std::string("?")) + " = " +
          (value ? Short(*value) : std::string("(no value)")));
  }
}

void CompanionScriptPlayer::Print(const std::string& line) {
  output_.Run(line);
}

std::unique_ptr<CompanionScriptPlayer> RunCompanionScript(
    const std::string& script,
    Profile* profile,
    CompanionScriptOutput output,
    base::OnceClosure on_done,
    std::optional<extensions::CallerContext> caller) {
  // The constructor has the same default, but the message below is printed before there is a
  // player.
  if (!output)
    output = base::BindRepeating(&PrintToStdout);
  // |on_done| is dropped here without being run, so a caller waiting for it has to check for null.
  if (!profile) {
    output.Run("no profile to play the script in; nothing played");
    return nullptr;
  }
  auto player = std::make_unique<CompanionScriptPlayer>(
      profile, script, std::move(output), std::move(on_done),
      caller ? std::move(*caller) : CompanionScriptPlayer::SettingsPageCaller());
  player->Start();
  return player;
}
