#ifndef CHROME_BROWSER_VORN_SHELL_VORN_UI_SCRIPT_H_
#define CHROME_BROWSER_VORN_SHELL_VORN_UI_SCRIPT_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "base/functional/callback.h"
#include "base/memory/raw_ptr.h"
#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "base/time/time.h"

class PrefService;

namespace base {
class SingleThreadTaskRunner;
}

namespace views {
class View;
class Widget;
}  // namespace views

// Where the player's lines go; by default, to standard output.
using UiScriptOutput = base::RepeatingCallback<void(const std::string& line)>;

// Plays what a person does in a browser window, one JSON object a line:
//   {"action": "press", "target": T}             T: "app:ID", "earn:ID", "add",
//                                                "account" or "tab-menu"
//   {"action": "choose", "menu": M, "item": L}   M: "app:ID", "add" or
//                                                "tab-menu"; L a label, or
//                                                "SUBMENU > LABEL"
//   {"action": "open-menu", "menu": M}           left open for a picture,
//                                                with "item": SUBMENU also
//                                                that submenu; the next step
//                                                closes it (Escape)
//   {"action": "nudge", "answer": "accept" | "dismiss"}
//   {"action": "fullscreen", "on": true | false}
//   {"action": "activate-tab", "index": N}
//   {"action": "close-side-panel"}
// each with an optional "delay_ms": the wait before the step, counted from
// the step before. Buttons are found in the window's view tree as a person
// finds them on the screen, and pressed through the views a click reaches
// (a button's default action; a right click for an app's menu; a click on
// the menu's row). Each step prints one line: what was done and what
// followed (the preferences the browser wrote, the side panel, the tabs,
// the menu shown), or why it could not be done. A bad line is reported with
// its number and skipped.
class UiScriptPlayer {
 public:
  enum class Action {
    kPress,
    kChoose,
    kOpenMenu,
    kNudge,
    kFullscreen,
    kActivateTab,
    kCloseSidePanel,
  };

  struct Step {
    Step();
    Step(const Step&);
    Step& operator=(const Step&);
    ~Step();

    size_t line_number = 0;
    Action action = Action::kPress;
    // The button pressed, or whose menu is used.
    std::string target;
    // "choose": the item's label path; "open-menu": the submenu, if any.
    std::vector<std::string> item_path;
    // "nudge": accept (true) or dismiss; "fullscreen": on.
    bool flag = false;
    int tab_index = 0;
    base::TimeDelta delay;
  };

  // |window| is a browser window's widget; it and |local_state| outlive the
  // player. After each step |after_step| runs with the step's number (1 for
  // the first step played) and answers whether its picture was written.
  UiScriptPlayer(views::Widget* window,
                 PrefService* local_state,
                 const std::string& script,
                 UiScriptOutput output,
                 base::RepeatingCallback<bool(int step)> after_step,
                 base::OnceClosure on_done);
  UiScriptPlayer(const UiScriptPlayer&) = delete;
  UiScriptPlayer& operator=(const UiScriptPlayer&) = delete;
  ~UiScriptPlayer();

  // Posts the first step to the current (UI) sequence.
  void Start();
  bool done() const { return done_; }

  // How many pictures after a step could not be written.
  int pictures_not_written() const { return pictures_not_written_; }

  // The step a line asks for, or (in |error|) why the line is not one.
  // |column_offset| is where |line| starts in the file's line.
  static std::optional<Step> ParseLine(std::string_view line,
                                       std::string* error,
                                       size_t column_offset = 0);

 private:
  class Recorder;

  void PlayNext();
  void RunStep(Step step);
  // What the step did, or why it could not be done.
  std::string Perform(const Step& step);
  // The line of a step that was done: |what|, then what followed.
  std::string Done(const std::string& what, Recorder& recorder);
  std::string Press(const std::string& target);
  std::string UseMenu(const Step& step, bool leave_open);
  std::string AnswerNudge(bool accept);
  std::string SetFullscreen(bool on);
  std::string ActivateTab(int index);
  std::string CloseSidePanel();
  // Finds the button a target names; null with |error| set when none.
  views::View* FindTarget(const std::string& target, std::string* error);
  // Closes a menu left open by "open-menu", as Escape does. True when one
  // was open.
  bool CloseOpenMenu();
  void Print(const std::string& line);

  const raw_ptr<views::Widget> window_;
  const raw_ptr<PrefService> local_state_;
  std::vector<std::string> lines_;
  UiScriptOutput output_;
  // Writes the picture after a step; false when it could not.
  base::RepeatingCallback<bool(int)> after_step_;
  base::OnceClosure on_done_;
  scoped_refptr<base::SingleThreadTaskRunner> task_runner_;
  size_t next_line_ = 0;
  int steps_ = 0;
  int steps_done_ = 0;
  // Whether the step being played was done rather than refused.
  bool step_done_ = false;
  int bad_lines_ = 0;
  int pictures_not_written_ = 0;
  bool done_ = false;
  base::WeakPtrFactory<UiScriptPlayer> weak_factory_{this};
};

// The largest UI script file that is read.
inline constexpr size_t kMaxUiScriptBytes = 1024 * 1024;

// Starts playing |script| (the file's text) in |window| on the current
// sequence. When |pictures_dir| is not empty, a picture of the
// window is written there after every step, named step-001.png and on.
// Null, after printing why, without a window.
std::unique_ptr<UiScriptPlayer> RunUiScript(const std::string& script,
                                            views::Widget* window,
                                            PrefService* local_state,
                                            const base::FilePath& pictures_dir,
                                            UiScriptOutput output = {},
                                            base::OnceClosure on_done = {});

#endif  // CHROME_BROWSER_VORN_SHELL_VORN_UI_SCRIPT_H_
