/*
 * Plays a script of user actions, one JSON object a line, in a browser window and prints what each
 * one changed. PlayNext reports bad lines until it finds a good one and posts RunStep after that
 * step's delay; RunStep performs it, prints the result, may have a picture taken and calls
 * PlayNext again, so one step at most is waiting. The action methods find a view the user could
 * click, build a Recorder just before acting and let Done turn the difference into text. Tasks
 * hold weak pointers, so destroying the player ends the script.
 */
#include "chrome/browser/vorn/shell/vorn_ui_script.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/json/json_writer.h"
#include "base/location.h"
#include "base/strings/string_split.h"
#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversions.h"
#include "base/task/single_thread_task_runner.h"
#include "base/values.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/exclusive_access/exclusive_access_manager.h"
#include "chrome/browser/ui/exclusive_access/fullscreen_controller.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/tabs/tab_strip_user_gesture_details.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/ui/views/frame/contents_container_view.h"
#include "chrome/browser/ui/views/frame/multi_contents_view.h"
#include "chrome/browser/ui/views/side_panel/side_panel.h"
#include "chrome/browser/vorn/shell/vorn_script_file.h"
#include "components/prefs/pref_change_registrar.h"
#include "components/prefs/pref_service.h"
#include "ui/accessibility/ax_action_data.h"
#include "ui/events/event.h"
#include "ui/views/accessibility/view_accessibility.h"
#include "ui/views/controls/button/button.h"
#include "ui/views/controls/menu/menu_item_view.h"
#include "ui/views/controls/separator.h"
#include "ui/views/view_utils.h"
#include "ui/views/widget/widget.h"
#include "ui/views/widget/widget_screenshot.h"

namespace {

// Splits an item path in the script and joins it again for printing. The blanks belong to it:
// "Move > Left" is two labels, "Move>Left" is one.
constexpr char kSubmenuSeparator[] = " > ";
// The names a person reads on the window's buttons.
constexpr char16_t kAddButtonName[] = u"Add to the sidebar";
// Compared whole with a button's accessible name, and also how a nudge is told from other popups.
// If the button is renamed, nudge steps answer that no nudge is shown.
constexpr char16_t kNudgeDismissName[] = u"Not now";
constexpr char kTabMenuClassName[] = "TabMenuButton";
// What the browser writes when the user acts in a window.
constexpr const char* kWrittenKeys[] = {"vorn.sidebar.open_app", "vorn.sidebar.request",
                                        "vorn.workspace_request"};

void PrintToStdout(const std::string& line) {
  std::fprintf(stdout, "[ui-script] %s\n", line.c_str());
  // Standard output is buffered when it goes to a pipe or a file; flushing lets whoever reads it
  // see each line as it is printed.
  std::fflush(stdout);
}

std::string Json(const base::Value& value) {
  return base::WriteJson(value).value_or("?");
}

// Written as a JSON string, so quotes and line breaks in a title are escaped and the output keeps
// to one line.
std::string Quoted(const std::string& text) {
  return Json(base::Value(text));
}

std::string Quoted(const std::u16string& text) {
  return Quoted(base::UTF16ToUTF8(text));
}

const std::u16string& AccessibleName(const views::View* view) {
  return view->GetViewAccessibility().GetCachedName();
}

bool IsButton(const views::View* view) {
  return views::IsViewClass<views::Button>(view);
}

// Depth first, in child order.
template <typename Predicate>
views::View* FindInTree(views::View* root, const Predicate& predicate) {
  // A null root gives null, so callers can pass a contents view without checking it first.
  if (!root)
    return nullptr;
  if (predicate(root))
    return root;
  for (views::View* child : root->children()) {
    if (views::View* found = FindInTree(child, predicate))
      return found;
  }
  return nullptr;
}

// A person can click only what is on the screen.
bool IsShown(const views::View* view) {
  // IsDrawn also looks at the ancestors, so a button in a hidden rail does not count. The size
  // test rules out views squeezed to nothing.
  return view && view->GetWidget() && view->GetWidget()->IsVisible() && view->IsDrawn() &&
         !view->size().IsEmpty();
}

// Uses the accessibility default action, which needs no screen position. The result is not looked
// at: a view that ignores the action shows up as "nothing changed" in the step's line. The action
// may destroy the view, so callers do not use it afterwards.
void Click(views::View* view) {
  ui::AXActionData action;
  action.action = ax::mojom::Action::kDoDefault;
  view->HandleAccessibleAction(action);
}

// Sends a press without a release, at the middle of the view in the view's own coordinates.
void RightClick(views::View* view) {
  const gfx::Point center = view->GetLocalBounds().CenterPoint();
  ui::MouseEvent press(ui::EventType::kMousePressed, center, center, ui::EF_RIGHT_MOUSE_BUTTON,
                       ui::EF_RIGHT_MOUSE_BUTTON);
  view->OnEvent(&press);
}

// A closed widget can stay among its parent's children until it is destroyed, so being visible is
// not taken as enough.
std::vector<views::Widget*> ShownChildWidgets(views::Widget* parent,
                                              views::Widget::InitParams::Type type) {
  std::vector<views::Widget*> found;
  for (views::Widget* child : parent->child_widgets()) {
    if (child->type() == type && child->IsVisible() && !child->IsClosed())
      found.push_back(child);
  }
  return found;
}

// A menu is a child widget of what opened it: given the window this finds the top menu, given a
// menu its open submenu. With several, the last in the child list is taken.
views::Widget* ShownMenu(views::Widget* parent) {
  std::vector<views::Widget*> menus =
      ShownChildWidgets(parent, views::Widget::InitParams::TYPE_MENU);
  return menus.empty() ? nullptr : menus.back();
}

std::vector<views::MenuItemView*> MenuRows(views::Widget* menu) {
  std::vector<views::MenuItemView*> rows;
  if (!menu || !menu->GetContentsView())
    return rows;
  for (views::View* child : menu->GetContentsView()->children()) {
    if (auto* row = views::AsViewClass<views::MenuItemView>(child))
      rows.push_back(row);
  }
  return rows;
}

// Gives, for example, "Open | --- | [x] Pin | Move to > (disabled)" for a plain item, a separator,
// a checked item and a disabled submenu.
std::string DescribeMenu(views::Widget* menu) {
  std::string text;
  for (views::MenuItemView* row : MenuRows(menu)) {
    if (!text.empty())
      text += " | ";
    if (row->GetType() == views::MenuItemView::Type::kSeparator) {
      text += "---";
      continue;
    }
    if (row->IsChecked())
      text += "[x] ";
    text += base::UTF16ToUTF8(row->title());
    if (row->GetType() == views::MenuItemView::Type::kSubMenu)
      text += " >";
    if (!row->GetEnabled())
      text += " (disabled)";
  }
  return text;
}

// |item| as a dictionary when the rail gives it a button: a non-empty
// string "id" and the string members |required|.
const base::Value::Dict* ButtonItem(const base::Value& item,
                                    const std::vector<const char*>& required) {
  const base::Value::Dict* dict = item.GetIfDict();
  if (!dict)
    return nullptr;
  const std::string* id = dict->FindString("id");
  if (!id || id->empty())
    return nullptr;
  for (const char* key : required) {
    if (!dict->FindString(key))
      return nullptr;
  }
  return dict;
}

// The index of the item with |id| among the items of |list| that get a
// button; each such item is a dictionary with a non-empty string "id" and
// the string members |required|. The item's "name" goes to |name|.
std::optional<size_t> ButtonIndexOf(const base::Value::List& list,
                                    const std::string& id,
                                    const std::vector<const char*>& required,
                                    std::string* name) {
  // Counts the items that get a button, not the list's entries. With a malformed entry followed by
  // items a and b, b has index 1, which is its place among the buttons.
  size_t index = 0;
  for (const base::Value& item : list) {
    const base::Value::Dict* dict = ButtonItem(item, required);
    if (!dict)
      continue;
    // ButtonItem has made sure of "id". "name" is read without a check below, so |required| must
    // contain it, as it does in both calls. With duplicate ids the first item wins.
    if (*dict->FindString("id") == id) {
      *name = *dict->FindString("name");
      return index;
    }
    ++index;
  }
  return std::nullopt;
}

// Uses the same test as ButtonIndexOf, so counts and indexes can be added up to positions in the
// rail.
size_t CountButtons(const base::Value::List& list, const std::vector<const char*>& required) {
  size_t count = 0;
  for (const base::Value& item : list)
    count += ButtonItem(item, required) ? 1 : 0;
  return count;
}

BrowserView* BrowserViewOf(views::Widget* window) {
  // Null for a null window and for a window whose contents are not a browser's.
  return views::AsViewClass<BrowserView>(window ? window->GetContentsView() : nullptr);
}

// The app rail: the column that holds the add button.
views::View* FindRail(views::Widget* window) {
  views::View* add = FindInTree(window->GetRootView(), [](const views::View* view) {
    return IsButton(view) && AccessibleName(view) == kAddButtonName;
  });
  return add ? add->parent() : nullptr;
}

}  // namespace

// What a step set off: the preferences the browser wrote while it ran, and
// how the window looks after it compared with before.
class UiScriptPlayer::Recorder {
 public:
  // Build it right before the action: the look of the window is taken here, and writes are noted
  // from here until the object goes away.
  Recorder(views::Widget* window, PrefService* local_state) : window_(window) {
    if (local_state) {
      registrar_.Init(local_state);
      for (const char* key : kWrittenKeys) {
        // OnWritten reads the value back through GetValue, which expects a registered preference,
        // so unregistered keys are not watched.
        if (local_state->FindPreference(key)) {
          // Unretained works because registrar_ is a member and drops its observers when the
          // Recorder is destroyed.
          registrar_.Add(key, base::BindRepeating(&Recorder::OnWritten, base::Unretained(this)));
        }
      }
    }
    before_ = Describe();
  }

  // The changes, "; "-separated; "nothing changed" when there are none.
  std::string Summary() {
    // Writes come first, in the order they happened, then the parts of the window that differ.
    // Pressing an app might give: vorn.sidebar.open_app = "mail"; side panel shown: "Mail". What
    // the browser does in a later task is not in it, as callers ask right after acting.
    std::vector<std::string> parts = written_;
    const State after = Describe();
    if (after.panel != before_.panel)
      parts.push_back(after.panel);
    if (after.tabs != before_.tabs)
      parts.push_back(after.tabs);
    if (after.split != before_.split)
      parts.push_back(after.split);
    if (after.fullscreen != before_.fullscreen)
      parts.push_back(after.fullscreen);
    if (after.rail != before_.rail)
      parts.push_back(after.rail);
    // Not compared with before_, unlike the other parts. RunStep closes an open menu before the
    // step starts, so one that is open now is news.
    if (!after.menu.empty())
      parts.push_back(after.menu);
    if (parts.empty())
      return "nothing changed";
    return base::JoinString(parts, "; ");
  }

 private:
  struct State {
    std::string panel;
    std::string tabs;
    std::string split;
    std::string fullscreen;
    std::string rail;
    std::string menu;
  };

  // Called once per change, so a key changed twice in one step is listed twice. Writing the value
  // a preference already has sends no notice and leaves no trace here.
  void OnWritten(const std::string& key) {
    written_.push_back(key + " = " + Json(registrar_.prefs()->GetValue(key)));
  }

  State Describe() {
    State state;
    BrowserView* browser_view = BrowserViewOf(window_);
    // For a window that is not a browser's both looks are empty and therefore equal, so only
    // writes can be reported.
    if (!browser_view)
      return state;
    // Applies waiting layout first; otherwise the state could describe the window as it was before
    // the action.
    window_->LayoutRootViewIfNecessary();
    SidePanel* panel = browser_view->contents_height_side_panel();
    state.panel = panel && panel->GetVisible() ? "side panel shown: " + Quoted(panel->GetTitle())
                                               : "side panel hidden";
    TabStripModel* tabs = browser_view->browser()->tab_strip_model();
    // The active index counts from 0, so a window with its first of three tabs active reads "3
    // tabs, tab 0 active".
    state.tabs = std::to_string(tabs->count()) + " tabs, tab " +
                 std::to_string(tabs->active_index()) + " active";
    MultiContentsView* contents = browser_view->multi_contents_view();
    if (contents && contents->IsInSplitView()) {
      std::vector<std::string> halves;
      for (ContentsContainerView* half : contents->contents_container_views())
        halves.push_back(Quoted(half->GetTabTitle()));
      state.split = "split view: " + base::JoinString(halves, " | ");
    } else {
      state.split = "no split view";
    }
    ExclusiveAccessManager* access = browser_view->exclusive_access_manager();
    state.fullscreen = access && access->fullscreen_controller()->IsFullscreenForBrowser()
                           ? "fullscreen"
                           : "not fullscreen";
    views::View* rail = FindRail(window_);
    // A window without the add button has no rail to find and also reads "rail hidden".
    state.rail = rail && rail->GetVisible() ? "rail shown" : "rail hidden";
    if (views::Widget* menu = ShownMenu(window_)) {
      state.menu = "menu open: " + DescribeMenu(menu);
      // Goes one level down; a submenu of the submenu is not described.
      if (views::Widget* submenu = ShownMenu(menu))
        state.menu += "; submenu open: " + DescribeMenu(submenu);
    }
    return state;
  }

  const raw_ptr<views::Widget> window_;
  PrefChangeRegistrar registrar_;
  std::vector<std::string> written_;
  State before_;
};

UiScriptPlayer::Step::Step() = default;
UiScriptPlayer::Step::Step(const Step&) = default;
UiScriptPlayer::Step& UiScriptPlayer::Step::operator=(const Step&) = default;
UiScriptPlayer::Step::~Step() = default;

// The split keeps empty lines and white space on purpose. Index plus one is then the line's number
// in the file, and the leading blanks are still there to work out an error's column. An empty
// |output| is replaced here, so Print can run output_ unchecked; |after_step| and |on_done| may be
// empty.
UiScriptPlayer::UiScriptPlayer(views::Widget* window,
                               PrefService* local_state,
                               const std::string& script,
                               UiScriptOutput output,
                               base::RepeatingCallback<bool(int step)> after_step,
                               base::OnceClosure on_done)
    : window_(window),
      local_state_(local_state),
      lines_(base::SplitString(script, "\n", base::KEEP_WHITESPACE, base::SPLIT_WANT_ALL)),
      output_(output ? std::move(output) : base::BindRepeating(&PrintToStdout)),
      after_step_(std::move(after_step)),
      on_done_(std::move(on_done)) {}

UiScriptPlayer::~UiScriptPlayer() = default;

// Posts the first look at the script instead of playing it, so the caller holds the player before
// anything is printed or clicked. Call it on a thread that has a default task runner; PlayNext
// uses the same runner for the delays.
void UiScriptPlayer::Start() {
  task_runner_ = base::SingleThreadTaskRunner::GetCurrentDefault();
  task_runner_->PostTask(FROM_HERE,
                         base::BindOnce(&UiScriptPlayer::PlayNext, weak_factory_.GetWeakPtr()));
}

// static
std::optional<UiScriptPlayer::Step> UiScriptPlayer::ParseLine(std::string_view line,
                                                              std::string* error,
                                                              size_t column_offset) {
  // The checks go from general to special: JSON, action, member names, delay, then the action's
  // own values. The first failure sets |error| and ends the parse, so one reason is given per
  // line.
  std::optional<base::Value::Dict> parsed = ParseScriptLine(line, column_offset, error);
  if (!parsed)
    return std::nullopt;
  const base::Value::Dict& dict = *parsed;
  const std::string* action = dict.FindString("action");
  if (!action) {
    *error = "\"action\" must be a string";
    return std::nullopt;
  }
  struct Form {
    const char* name;
    Action action;
    std::vector<const char*> members;
  };
  // A new action needs a row here, a case in the switch below and in Perform, and its name in the
  // error text further down. "action" and "delay_ms" are accepted for every row and are not
  // listed.
  static const Form kForms[] = {
      {"press", Action::kPress, {"target"}},
      {"choose", Action::kChoose, {"menu", "item"}},
      {"open-menu", Action::kOpenMenu, {"menu", "item"}},
      {"nudge", Action::kNudge, {"answer"}},
      {"fullscreen", Action::kFullscreen, {"on"}},
      {"activate-tab", Action::kActivateTab, {"index"}},
      {"close-side-panel", Action::kCloseSidePanel, {}},
  };
  const Form* form = nullptr;
  for (const Form& candidate : kForms) {
    if (*action == candidate.name)
      form = &candidate;
  }
  if (!form) {
    *error = "unknown action " + Quoted(*action) +
             " (press, choose, open-menu, nudge, fullscreen, activate-tab, close-side-panel)";
    return std::nullopt;
  }
  // Refuses misspelt or misplaced members instead of ignoring them: "index" in a press step gives:
  // unknown member "index" for "press".
  for (const auto [key, value] : dict) {
    bool known = key == "action" || key == "delay_ms";
    for (const char* member : form->members)
      known = known || key == member;
    if (!known) {
      *error = "unknown member " + Quoted(key) + " for " + Quoted(*action);
      return std::nullopt;
    }
  }
  Step step;
  step.action = form->action;
  if (const base::Value* delay_ms = dict.Find("delay_ms")) {
    // GetIfDouble takes whole and fractional numbers alike, so 500 and 500.0 both pass while 1.5
    // fails the floor test. The upper bound comes before the cast. Without the member the step
    // keeps the delay it was created with.
    std::optional<double> ms = delay_ms->GetIfDouble();
    if (!ms || *ms < 0 || *ms != std::floor(*ms) ||
        *ms > static_cast<double>(std::numeric_limits<int>::max())) {
      *error = "\"delay_ms\" must be a whole number of milliseconds from 0 to " +
               std::to_string(std::numeric_limits<int>::max());
      return std::nullopt;
    }
    step.delay = base::Milliseconds(static_cast<int64_t>(*ms));
  }
  auto need_string = [&](const char* key, std::string* out) {
    const std::string* value = dict.FindString(key);
    // An empty string is refused like a missing one, and |out| is not touched in either case.
    if (!value || value->empty()) {
      *error = Quoted(std::string(key)) + " must be a non-empty string";
      return false;
    }
    *out = *value;
    return true;
  };
  switch (form->action) {
    case Action::kPress:
      if (!need_string("target", &step.target))
        return std::nullopt;
      break;
    case Action::kChoose:
    case Action::kOpenMenu: {
      if (!need_string("menu", &step.target))
        return std::nullopt;
      std::string item;
      // The item is optional for open-menu. An empty item_path then means that the menu itself is
      // opened and nothing in it is clicked.
      if (form->action == Action::kOpenMenu && !dict.Find("item"))
        break;
      if (!need_string("item", &item))
        return std::nullopt;
      for (std::string& part : base::SplitStringUsingSubstr(
               item, kSubmenuSeparator, base::TRIM_WHITESPACE, base::SPLIT_WANT_ALL)) {
        // "Move > Left" gives two labels, while "Move > " gives "Move" and an empty part and is
        // refused. An empty label could not name a row.
        if (part.empty()) {
          *error = "\"item\" " + Quoted(item) + " has an empty part";
          return std::nullopt;
        }
        step.item_path.push_back(std::move(part));
      }
      if (form->action == Action::kOpenMenu && step.item_path.size() != 1) {
        *error = "\"item\" of open-menu names one submenu to open, not " + Quoted(item);
        return std::nullopt;
      }
      break;
    }
    case Action::kNudge: {
      std::string answer;
      if (!need_string("answer", &answer))
        return std::nullopt;
      if (answer != "accept" && answer != "dismiss") {
        *error = "\"answer\" must be \"accept\" or \"dismiss\", not " + Quoted(answer);
        return std::nullopt;
      }
      // The same field carries true for "accept" here and true for "on" in a fullscreen step;
      // Perform passes it on according to the action.
      step.flag = answer == "accept";
      break;
    }
    case Action::kFullscreen: {
      std::optional<bool> on = dict.FindBool("on");
      if (!on) {
        *error = "\"on\" must be true or false";
        return std::nullopt;
      }
      step.flag = *on;
      break;
    }
    case Action::kActivateTab: {
      std::optional<int> index = dict.FindInt("index");
      // Only the lower bound can be checked here. ActivateTab compares the index with the tabs
      // that exist when the step is played.
      if (!index || *index < 0) {
        *error = "\"index\" must be a whole number from 0";
        return std::nullopt;
      }
      step.tab_index = *index;
      break;
    }
    case Action::kCloseSidePanel:
      break;
  }
  return step;
}

// Blank and bad lines are dealt with in the loop, without a pause. The first good line leaves it
// after posting RunStep, which calls back here, so a step's delay counts from the end of the step
// before. next_line_ has already moved on by then, and the next call carries on behind that line.
void UiScriptPlayer::PlayNext() {
  while (next_line_ < lines_.size()) {
    const size_t line_number = next_line_ + 1;
    const std::string& full_line = lines_[next_line_++];
    std::string_view line = base::TrimWhitespaceASCII(full_line, base::TRIM_ALL);
    if (line.empty())
      continue;
    std::string error;
    // |line| is a view into |full_line|, so the distance between their starts is the number of
    // blanks cut off in front. With two of them, column 9 of the trimmed text is reported as
    // column 11.
    std::optional<Step> step =
        ParseLine(line, &error, static_cast<size_t>(line.data() - full_line.data()));
    if (!step) {
      ++bad_lines_;
      Print("line " + std::to_string(line_number) + ": " + error + "; skipped");
      continue;
    }
    step->line_number = line_number;
    const base::TimeDelta delay = step->delay;
    task_runner_->PostDelayedTask(
        FROM_HERE,
        base::BindOnce(&UiScriptPlayer::RunStep, weak_factory_.GetWeakPtr(), std::move(*step)),
        delay);
    return;
  }
  done_ = true;
  // Each line counted once: done, refused (with its reason above) or bad.
  const int refused = steps_ - steps_done_;
  // With three steps run, one of them refused, and one unreadable line this prints "done: 2 steps
  // done, 1 refused, 1 bad line".
  Print("done: " + std::to_string(steps_done_) + (steps_done_ == 1 ? " step" : " steps") +
        " done, " + std::to_string(refused) + " refused, " + std::to_string(bad_lines_) +
        (bad_lines_ == 1 ? " bad line" : " bad lines"));
  // Nothing of the player is used after the callback returns, here or in RunStep, which ends with
  // its call to PlayNext. Keep it last.
  if (on_done_)
    std::move(on_done_).Run();
}

// Plays one step and hands over to the next. Refused steps count in steps_ too; step_done_ starts
// false and is set by Done alone, so an action method that returns early is counted as refused.
void UiScriptPlayer::RunStep(Step step) {
  ++steps_;
  step_done_ = false;
  // The menu left open by the step before goes first, as the user's next
  // action closes it.
  const bool closed_menu = CloseOpenMenu();
  std::string text = "line " + std::to_string(step.line_number) + ": ";
  if (closed_menu)
    text += "(the open menu closed) ";
  text += Perform(step);
  if (step_done_)
    ++steps_done_;
  Print(text);
  window_->LayoutRootViewIfNecessary();
  if (after_step_ && !after_step_.Run(steps_))
    ++pictures_not_written_;
  PlayNext();
}

// Marks the step as done and appends what changed, so it has to come after the action, with the
// Recorder that was built before it.
std::string UiScriptPlayer::Done(const std::string& what, Recorder& recorder) {
  step_done_ = true;
  return what + " -> " + recorder.Summary();
}

std::string UiScriptPlayer::Perform(const Step& step) {
  switch (step.action) {
    case Action::kPress:
      return Press(step.target);
    case Action::kChoose:
      return UseMenu(step, /*leave_open=*/false);
    case Action::kOpenMenu:
      return UseMenu(step, /*leave_open=*/true);
    case Action::kNudge:
      return AnswerNudge(step.flag);
    case Action::kFullscreen:
      return SetFullscreen(step.flag);
    case Action::kActivateTab:
      return ActivateTab(step.tab_index);
    case Action::kCloseSidePanel:
      return CloseSidePanel();
  }
  return "?";
}

// Returns a button the user could click now, or null with the reason in |error|. The tab menu is
// searched for in the whole window by class name; the other targets are found by their position in
// the rail.
views::View* UiScriptPlayer::FindTarget(const std::string& target, std::string* error) {
  window_->LayoutRootViewIfNecessary();
  views::View* found = nullptr;
  if (target == "tab-menu") {
    found = FindInTree(window_->GetRootView(), [](const views::View* view) {
      return view->GetClassName() == kTabMenuClassName;
    });
  } else if (target == "add" || target == "account" || target.starts_with("app:") ||
             target.starts_with("earn:")) {
    views::View* rail = FindRail(window_);
    if (!rail) {
      *error = "no such button: " + target + " (the window has no app rail)";
      return nullptr;
    }
    const views::View::Views& children = rail->children();
    const base::Value::List& apps = local_state_->GetList("vorn.sidebar.apps");
    const base::Value::List& earn = local_state_->GetList("vorn.sidebar.earn");
    // The rail's column: the apps, the add button, then (when there are
    // bottom items) a spacer, a separator, the earn items, the account item.
    const size_t app_count = CountButtons(apps, {"name"});
    // Stays empty for a rail without bottom items; "account" and "earn:" targets then end at "no
    // such button" below.
    std::optional<size_t> separator;
    for (size_t i = 0; i < children.size(); ++i) {
      if (views::IsViewClass<views::Separator>(children[i]))
        separator = i;
    }
    std::string name;
    if (target == "add") {
      found = app_count < children.size() ? children[app_count] : nullptr;
    } else if (target.starts_with("app:")) {
      std::optional<size_t> index = ButtonIndexOf(apps, target.substr(4), {"name"}, &name);
      // The position comes from the preference and the child from the rail as it is now. Comparing
      // the names keeps a step from pressing a neighbour when the two do not agree.
      if (index && *index < children.size() &&
          AccessibleName(children[*index]) == base::UTF8ToUTF16(name)) {
        found = children[*index];
      }
    } else if (separator) {
      const size_t first = *separator + 1;
      if (target == "account") {
        const size_t account = first + CountButtons(earn, {"name", "url"});
        found = account < children.size() ? children[account] : nullptr;
      } else {
        // An earn item needs a "url" as well as a "name" to get a button. The account position
        // above counts with the same two members; the two have to stay alike. substr(5) cuts off
        // "earn:".
        std::optional<size_t> index = ButtonIndexOf(earn, target.substr(5), {"name", "url"}, &name);
        if (index && first + *index < children.size() &&
            AccessibleName(children[first + *index]) == base::UTF8ToUTF16(name)) {
          found = children[first + *index];
        }
      }
    }
  } else {
    *error = "unknown target " + Quoted(target) + " (app:ID, earn:ID, add, account or tab-menu)";
    return nullptr;
  }
  // A position can also land on a spacer or another plain view, which is reported like a missing
  // button.
  if (!found || !IsButton(found)) {
    *error = "no such button: " + target;
    return nullptr;
  }
  if (!IsShown(found)) {
    *error = target + " is not shown (hidden rail or window part)";
    return nullptr;
  }
  return found;
}

std::string UiScriptPlayer::Press(const std::string& target) {
  std::string error;
  views::View* button = FindTarget(target, &error);
  if (!button)
    return "press " + target + ": " + error;
  // Built after the target is found, so the layout that FindTarget forces is not mistaken for an
  // effect of the click.
  Recorder recorder(window_, local_state_);
  Click(button);
  return Done("press " + target, recorder);
}

// Opens the target's menu and clicks through item_path, one label per level. Both menu actions
// share this walk; |leave_open| changes just the name that is printed. With an empty path the menu
// is opened and stays open until RunStep closes it before the next step.
std::string UiScriptPlayer::UseMenu(const Step& step, bool leave_open) {
  const std::string what =
      std::string(leave_open ? "open-menu " : "choose ") + step.target +
      (step.item_path.empty() ? std::string()
                              : " " + Quoted(base::JoinString(step.item_path, kSubmenuSeparator)));
  const bool is_app = step.target.starts_with("app:");
  if (!is_app && step.target != "add" && step.target != "tab-menu") {
    // These are good targets for press, so they get a plainer answer than a name that is not known
    // at all.
    if (step.target == "account" || step.target.starts_with("earn:"))
      return what + ": " + step.target + " has no menu";
    return what + ": unknown menu " + Quoted(step.target) + " (app:ID, add or tab-menu)";
  }
  std::string error;
  views::View* button = FindTarget(step.target, &error);
  if (!button)
    return what + ": " + error;
  Recorder recorder(window_, local_state_);
  // An app's menu is its context menu; the others open on a click.
  if (is_app)
    RightClick(button);
  else
    Click(button);
  views::Widget* menu = ShownMenu(window_);
  // The summary is printed but Done is not called, so the step counts as refused even if the click
  // changed something.
  if (!menu)
    return what + ": no menu opened -> " + recorder.Summary();
  for (size_t i = 0; i < step.item_path.size(); ++i) {
    const std::u16string label = base::UTF8ToUTF16(step.item_path[i]);
    views::MenuItemView* row = nullptr;
    for (views::MenuItemView* candidate : MenuRows(menu)) {
      // The title must match exactly. With equal titles the first row is used, and separators are
      // passed over.
      if (!row && candidate->GetType() != views::MenuItemView::Type::kSeparator &&
          candidate->title() == label) {
        row = candidate;
      }
    }
    const bool last = i + 1 == step.item_path.size();
    std::string failure;
    if (!row) {
      failure =
          "no item " + Quoted(step.item_path[i]) + " in the menu (" + DescribeMenu(menu) + ")";
    } else if (!row->GetEnabled()) {
      failure = "item is disabled: " + Quoted(step.item_path[i]);
    } else if (!last && row->GetType() != views::MenuItemView::Type::kSubMenu) {
      failure = Quoted(step.item_path[i]) + " opens no submenu";
    }
    // The failure text was put together while the menu was open, as DescribeMenu reads its rows.
    // The menu is closed after that, so a refused step leaves none behind.
    if (!failure.empty()) {
      CloseOpenMenu();
      return what + ": " + failure + " (menu closed)";
    }
    Click(row);
    // Clicking the last item may close the menu, so |menu| is not looked at again.
    if (last)
      break;
    // The submenu is a child widget of the menu just used, so the next label is looked up one
    // level down.
    menu = ShownMenu(menu);
    if (!menu) {
      CloseOpenMenu();
      return what + ": the submenu " + Quoted(step.item_path[i]) + " did not open";
    }
  }
  return Done(what, recorder);
}

std::string UiScriptPlayer::AnswerNudge(bool accept) {
  const std::string what = std::string("nudge ") + (accept ? "accept" : "dismiss");
  views::View* answer = nullptr;
  // Popups without a "Not now" button are passed over. The loop does not stop at a match, so with
  // two nudges the later one is answered.
  for (views::Widget* popup : ShownChildWidgets(window_, views::Widget::InitParams::TYPE_POPUP)) {
    views::View* contents = popup->GetContentsView();
    const bool is_nudge = FindInTree(contents, [](const views::View* view) {
      return IsButton(view) && AccessibleName(view) == kNudgeDismissName;
    });
    if (!is_nudge)
      continue;
    // The pill holds its text button, then "Not now".
    answer = FindInTree(contents, [accept](const views::View* view) {
      // For accept this matches the first button that is not "Not now"; for dismiss it matches
      // "Not now" itself.
      return IsButton(view) && (AccessibleName(view) == kNudgeDismissName) != accept;
    });
  }
  if (!answer)
    return what + ": no nudge is shown";
  if (!IsShown(answer))
    return what + ": the nudge is still sliding out";
  Recorder recorder(window_, local_state_);
  Click(answer);
  return Done(what, recorder);
}

std::string UiScriptPlayer::SetFullscreen(bool on) {
  const std::string what = std::string("fullscreen ") + (on ? "on" : "off");
  BrowserView* browser_view = BrowserViewOf(window_);
  ExclusiveAccessManager* access =
      browser_view ? browser_view->exclusive_access_manager() : nullptr;
  if (!access)
    return what + ": the window cannot go fullscreen";
  FullscreenController* fullscreen = access->fullscreen_controller();
  // The call below toggles, so without this check a step asking for fullscreen in a fullscreen
  // window would leave it.
  if (fullscreen->IsFullscreenForBrowser() == on)
    return what + ": already " + (on ? "fullscreen" : "not fullscreen");
  Recorder recorder(window_, local_state_);
  // As the fullscreen key does.
  fullscreen->ToggleBrowserFullscreenMode();
  return Done(what, recorder);
}

std::string UiScriptPlayer::ActivateTab(int index) {
  const std::string what = "activate-tab " + std::to_string(index);
  BrowserView* browser_view = BrowserViewOf(window_);
  if (!browser_view)
    return what + ": not a browser window";
  TabStripModel* tabs = browser_view->browser()->tab_strip_model();
  // A window with three tabs takes 0, 1 and 2. Naming the tab that is already active is not
  // refused and counts as a done step.
  if (!tabs->ContainsIndex(index))
    return what + ": no such tab (the window has " + std::to_string(tabs->count()) + ")";
  Recorder recorder(window_, local_state_);
  // As a click on the tab does.
  tabs->ActivateTab(index,
                    TabStripUserGestureDetails(TabStripUserGestureDetails::GestureType::kMouse));
  return Done(what, recorder);
}

std::string UiScriptPlayer::CloseSidePanel() {
  const std::string what = "close-side-panel";
  BrowserView* browser_view = BrowserViewOf(window_);
  SidePanel* panel = browser_view ? browser_view->contents_height_side_panel() : nullptr;
  // Laid out first, because the check below reads the close button's size, and a button without a
  // size counts as not shown.
  window_->LayoutRootViewIfNecessary();
  if (!panel || !panel->GetVisible() || !IsShown(panel->close_button()))
    return what + ": the side panel is not open";
  Recorder recorder(window_, local_state_);
  Click(panel->close_button());
  return Done(what, recorder);
}

// Sends Escape to the window's top menu. The result says whether a menu was open, not whether it
// has gone.
bool UiScriptPlayer::CloseOpenMenu() {
  views::Widget* menu = ShownMenu(window_);
  if (!menu)
    return false;
  ui::KeyEvent escape(ui::EventType::kKeyPressed, ui::VKEY_ESCAPE, ui::EF_NONE);
  menu->OnKeyEvent(&escape);
  return true;
}

void UiScriptPlayer::Print(const std::string& line) {
  output_.Run(line);
}

std::unique_ptr<UiScriptPlayer> RunUiScript(const std::string& script,
                                            views::Widget* window,
                                            PrefService* local_state,
                                            const base::FilePath& pictures_dir,
                                            UiScriptOutput output,
                                            base::OnceClosure on_done) {
  // Filled in before the player exists, because the message below and the picture callback use it
  // as well.
  if (!output)
    output = base::BindRepeating(&PrintToStdout);
  // The caller gets null and |on_done| is not run, so null has to be handled as the end of the
  // script.
  if (!window || !local_state) {
    output.Run("no window to play the UI script in; nothing played");
    return nullptr;
  }
  base::RepeatingCallback<bool(int)> after_step;
  if (!pictures_dir.empty()) {
    // The window is held as a bare pointer, here and in the player, so it has to stay alive while
    // steps are played.
    after_step = base::BindRepeating(
        [](views::Widget* window, const base::FilePath& dir, const UiScriptOutput& output,
           int step) {
          char name[32];
          // Step 7 gives step-007.png, which keeps names in order up to 999; larger numbers just
          // get longer and still fit the buffer.
          std::snprintf(name, sizeof(name), "step-%03d.png", step);
          const base::FilePath picture = dir.Append(name);
          if (!views::WriteWidgetScreenshot(window, picture)) {
            output.Run("picture not written: " + picture.value());
            return false;
          }
          output.Run("picture: " + picture.value());
          return true;
        },
        window, pictures_dir, output);
  }
  auto player = std::make_unique<UiScriptPlayer>(window, local_state, script, output,
                                                 std::move(after_step), std::move(on_done));
  // Only posts a task, so the pointer is returned before the first step. The caller must keep it
  // for as long as the script should run.
  player->Start();
  return player;
}
