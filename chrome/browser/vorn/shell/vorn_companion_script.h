#ifndef CHROME_BROWSER_VORN_SHELL_VORN_COMPANION_SCRIPT_H_
#define CHROME_BROWSER_VORN_SHELL_VORN_COMPANION_SCRIPT_H_

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "base/time/time.h"
#include "base/values.h"
#include "extensions/common/caller_context.h"

class Profile;

namespace base {
class SingleThreadTaskRunner;
}

namespace extensions {
class EventRouter;
struct Event;
}  // namespace extensions

// Where the player's lines go; by default, to standard output.
using CompanionScriptOutput = base::RepeatingCallback<void(const std::string& line)>;

// Plays a script of settingsPrivate.setPref calls standing in for the
// companion extension, which cannot load under its own id in this build. Each
// line of the script is one JSON object {"name": KEY, "value": VALUE,
// "delay_ms": N}, "delay_ms" optional: the wait before that call. The calls
// are made through the API and its checks as the settings page at
// "chrome://settings/", or as another caller the player is given (the
// companion extension itself, where it is loaded under its id). It prints
// each answer and every "settingsPrivate.onPrefsChanged" event it hears, from
// the start until it is destroyed. A line that is not such an object is
// reported with its line (and column, for bad JSON) and skipped; blank lines
// are skipped silently.
class CompanionScriptPlayer {
 public:
  CompanionScriptPlayer(Profile* profile,
                        const std::string& script,
                        CompanionScriptOutput output,
                        base::OnceClosure on_done,
                        extensions::CallerContext caller = SettingsPageCaller());
  CompanionScriptPlayer(const CompanionScriptPlayer&) = delete;
  CompanionScriptPlayer& operator=(const CompanionScriptPlayer&) = delete;
  ~CompanionScriptPlayer();

  // The settings page at "chrome://settings/".
  static extensions::CallerContext SettingsPageCaller();

  // Starts listening and posts the first step to the UI sequence.
  void Start();
  bool done() const { return done_; }

 private:
  struct Call {
    size_t line_number;
    std::string name;
    base::Value value;
    base::TimeDelta delay;
  };

  // The call a line asks for; nothing, after printing why, for a bad line.
  // |column_offset| is how far into the file's line |line| starts.
  std::optional<Call> ParseLine(size_t line_number, size_t column_offset, std::string_view line);
  void PlayNext();
  void RunCall(Call call);
  void OnEvent(const extensions::Event& event);
  void Print(const std::string& line);

  Profile* const profile_;
  const extensions::CallerContext caller_;
  std::vector<std::string> lines_;
  CompanionScriptOutput output_;
  base::OnceClosure on_done_;
  scoped_refptr<base::SingleThreadTaskRunner> task_runner_;
  size_t next_line_ = 0;
  // How the calls were answered, for the summary.
  int answered_true_ = 0;
  int answered_false_ = 0;
  int answered_otherwise_ = 0;
  int failed_ = 0;
  int bad_lines_ = 0;
  bool done_ = false;
  base::WeakPtr<extensions::EventRouter> event_router_;
  int listener_id_ = 0;
  base::WeakPtrFactory<CompanionScriptPlayer> weak_factory_{this};
};

// The largest script file that is read.
inline constexpr size_t kMaxCompanionScriptBytes = 16 * 1024 * 1024;

// Starts playing |script| (the file's text) for |profile| on the current (UI)
// sequence. The player keeps printing change events after the last line;
// destroy it before |profile| goes. Null, after printing why, without a
// profile. |on_done| runs after the last line's answer. The calls and the
// listener are made as |caller|, the settings page when none is given.
std::unique_ptr<CompanionScriptPlayer> RunCompanionScript(
    const std::string& script,
    Profile* profile,
    CompanionScriptOutput output = {},
    base::OnceClosure on_done = {},
    std::optional<extensions::CallerContext> caller = std::nullopt);

#endif  // CHROME_BROWSER_VORN_SHELL_VORN_COMPANION_SCRIPT_H_
