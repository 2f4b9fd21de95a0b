// The stand-in browser process: opens Local State and the "Default" profile
// in a user-data folder, opens one normal window with a few tabs whose
// renderers are real child processes, runs the browser's start-up stages, the
// UI loop and the shutdown stages, and prints what the product layer does.

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/json/json_writer.h"
#include "base/logging.h"
#include "base/path_service.h"
#include "base/run_loop.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/utf_string_conversions.h"
#include "base/task/single_thread_task_executor.h"
#include "base/task/single_thread_task_runner.h"
#include "base/task/thread_pool/thread_pool_instance.h"
#include "base/time/time.h"
#include "base/timer/timer.h"
#include "chrome/app/chrome_crash_reporter_client.h"
#include "chrome/browser/browser_process_impl.h"
#include "chrome/browser/chrome_browser_main.h"
#include "chrome/browser/chrome_content_browser_client.h"
#include "chrome/browser/extensions/api/settings_private/settings_private_event_router_factory.h"
#include "chrome/browser/extensions/component_loader.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/toolbar/toolbar_actions_model.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/vorn/shell/vorn_companion_script.h"
#include "chrome/browser/vorn/shell/vorn_placeholder_companion.h"
#include "chrome/browser/vorn/shell/vorn_script_file.h"
#include "chrome/browser/vorn/shell/vorn_ui_script.h"
#include "chrome/browser/vorn/vorn_api_keys_infobar.h"
#include "chrome/browser/vorn/vorn_constants.h"
#include "chrome/browser/vorn/vorn_extension.h"
#include "chrome/common/chrome_content_client.h"
#include "chrome/common/chrome_paths.h"
#include "chrome/common/chrome_switches.h"
#include "components/crash/core/app/crashpad.h"
#include "components/prefs/json_pref_store.h"
#include "components/prefs/pref_change_registrar.h"
#include "components/prefs/pref_service.h"
#include "content/public/app/content_main.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/render_process_host.h"
#include "content/public/browser/web_contents.h"
#include "extensions/browser/extension_prefs.h"
#include "extensions/browser/extension_system.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/views/widget/widget.h"
#include "ui/views/widget/widget_screenshot.h"
#include "url/gurl.h"

namespace {

constexpr char kProgramName[] = "vorn_browser";
constexpr char kRunSeconds[] = "run-seconds";
constexpr char kCompanionScript[] = "companion-script";
constexpr char kScreenshot[] = "screenshot";
constexpr char kUiScript[] = "ui-script";
constexpr char kScreenshotEach[] = "screenshot-each";
constexpr char kBusyBackgroundTab[] = "busy-background-tab";
constexpr char kHelp[] = "help";
// Passed by the browser to its own renderer children only.
constexpr char kRendererBusyPercent[] = "renderer-busy-percent";
constexpr int kTabCount = 3;
constexpr int kMaxRunSeconds = 86400 * 365;
// What the tabs open, so that each has a title to show in the strip.
constexpr const char* kTabUrls[kTabCount] = {"vorn://newtab/", "vorn://settings/",
                                             "vorn://extensions/"};

std::atomic<bool> g_quit_requested{false};

void OnSignal(int) {
  g_quit_requested = true;
}

void PrintError(const std::string& message) {
  fflush(stdout);
  fprintf(stderr, "%s: error: %s\n", kProgramName, message.c_str());
  fflush(stderr);
}

// One line on standard error and exit code 2: the program did not start.
[[noreturn]] void Fail(const std::string& message) {
  PrintError(message);
  exit(2);
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// A renderer stand-in: lives until the browser kills it (or dies), and when
// asked, keeps a share of one processor busy so the processor limit has
// something to find.
int RunRenderer(const base::CommandLine& command_line) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The browser may have gone before the line above took effect.
  if (getppid() == 1)
    return 0;
  int busy_percent = 0;
  if (command_line.HasSwitch(kRendererBusyPercent)) {
    base::StringToInt(command_line.GetSwitchValueASCII(kRendererBusyPercent), &busy_percent);
    busy_percent = std::clamp(busy_percent, 0, 100);
  }
  while (true) {
    if (busy_percent == 0) {
      pause();
      continue;
    }
    base::TimeTicks start = base::subtle::TimeTicksNowIgnoringOverride();
    volatile uint64_t sink = 0;
    while (base::subtle::TimeTicksNowIgnoringOverride() - start <
           base::Milliseconds(busy_percent)) {
      sink = sink + 1;
    }
    usleep(static_cast<useconds_t>((100 - busy_percent) * 1000));
  }
}

void Print(const std::string& line) {
  printf("%s\n", line.c_str());
  fflush(stdout);
}

std::string Json(const base::Value& value) {
  return base::WriteJson(value).value_or("?");
}

struct Options {
  base::FilePath user_data_dir;
  bool temporary_user_data_dir = false;
  bool new_user_data_dir = false;
  int run_seconds = 0;  // 0: until Ctrl-C.
  bool busy_background_tab = false;
  // The script's text, read while the options are checked so that nothing
  // later waits on the file.
  std::optional<std::string> companion_script;
  base::FilePath screenshot;
  std::optional<std::string> ui_script;
  base::FilePath screenshot_each;
  bool placeholder_as_companion = false;
};

// Whether a file can be made in |folder|: makes one and removes it again.
// Permission bits alone do not say (a read-only file system, or root).
bool CanWriteInFolder(const base::FilePath& folder, std::string* error) {
  const base::FilePath probe = folder.Append(".vorn-write-check-" + base::NumberToString(getpid()));
  int fd = open(probe.value().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    *error = std::string("can't make a file in it: ") + strerror(errno);
    return false;
  }
  close(fd);
  if (unlink(probe.value().c_str()) != 0) {
    *error = std::string("can't remove the test file ") + probe.value() + ": " + strerror(errno);
    return false;
  }
  return true;
}

// Each check takes an option's value into |options|, or says what is wrong
// with it (the reason only: the caller names the option and the value).
// None of them creates anything.
using OptionCheck = std::optional<std::string> (*)(const std::string& value, Options* options);

std::optional<std::string> CheckRunSeconds(const std::string& value, Options* options) {
  if (!base::StringToInt(value, &options->run_seconds) || options->run_seconds <= 0 ||
      options->run_seconds > kMaxRunSeconds) {
    return "wants a whole number of seconds from 1 to " + base::NumberToString(kMaxRunSeconds);
  }
  return std::nullopt;
}

std::optional<std::string> CheckUserDataDir(const std::string& value, Options* options) {
  const base::FilePath folder(value);
  if (base::PathExists(folder) && !base::DirectoryExists(folder))
    return std::string("is not a folder");
  // The folder itself is made when missing, but not a chain of folders: a
  // mistyped parent would otherwise leave new folders around.
  if (!base::DirectoryExists(folder) && !base::DirectoryExists(folder.DirName()))
    return "its parent folder " + Quoted(folder.DirName().value()) + " does not exist";
  options->user_data_dir = folder;
  return std::nullopt;
}

std::optional<std::string> CheckCompanionScript(const std::string& value, Options* options) {
  std::string script;
  std::string error;
  if (!ReadScriptFile(base::FilePath(value), kMaxCompanionScriptBytes, &script, &error))
    return error;
  options->companion_script = std::move(script);
  return std::nullopt;
}

std::optional<std::string> CheckUiScript(const std::string& value, Options* options) {
  std::string script;
  std::string error;
  if (!ReadScriptFile(base::FilePath(value), kMaxUiScriptBytes, &script, &error))
    return error;
  options->ui_script = std::move(script);
  return std::nullopt;
}

std::optional<std::string> CheckScreenshotEach(const std::string& value, Options* options) {
  const base::FilePath folder(value);
  if (!base::DirectoryExists(folder))
    return std::string("is not an existing folder");
  std::string error;
  if (!CanWriteInFolder(folder, &error))
    return "can't be written (" + error + ")";
  options->screenshot_each = folder;
  return std::nullopt;
}

std::optional<std::string> CheckPlaceholderAsCompanion(const std::string&, Options* options) {
  options->placeholder_as_companion = true;
  return std::nullopt;
}

std::optional<std::string> CheckScreenshot(const std::string& value, Options* options) {
  const base::FilePath file(value);
  if (base::DirectoryExists(file))
    return std::string("is a folder, not a file name");
  // Writing into a FIFO or a device would hang or do harm at the end of the
  // run.
  struct stat st;
  if (stat(file.value().c_str(), &st) == 0 && !S_ISREG(st.st_mode))
    return std::string("is there and is not a regular file");
  const base::FilePath folder = file.DirName();
  if (!base::DirectoryExists(folder))
    return "its folder " + Quoted(folder.value()) + " does not exist";
  std::string error;
  if (!CanWriteInFolder(folder, &error))
    return "its folder " + Quoted(folder.value()) + " can't be written (" + error + ")";
  options->screenshot = file;
  return std::nullopt;
}

std::optional<std::string> CheckBusyBackgroundTab(const std::string&, Options* options) {
  options->busy_background_tab = true;
  return std::nullopt;
}

std::optional<std::string> CheckExtensionDir(const std::string& value, Options*) {
  // The loader reads it itself; a missing folder is caught here, before
  // anything starts.
  if (!base::DirectoryExists(base::FilePath(value)))
    return std::string("is not an existing folder");
  return std::nullopt;
}

std::optional<std::string> CheckNothing(const std::string&, Options*) {
  return std::nullopt;
}

// The options a person gives the browser. --help and the unknown-option check
// both come from this list; adding an option is one row (and its check).
struct KnownOption {
  const char* name;
  // How --help shows the value ("N", "DIR", "FILE"); null for an option
  // that takes none.
  const char* value_form;
  const char* help;
  OptionCheck check;
};

const KnownOption kOptions[] = {
    {switches::kUserDataDir, "DIR",
     "the user-data folder; made if missing, its parent must exist (default: a new temporary "
     "one)",
     &CheckUserDataDir},
    {kRunSeconds, "N", "stop after N seconds (default: run until Ctrl-C)", &CheckRunSeconds},
    {kCompanionScript, "FILE",
     "play settingsPrivate.setPref calls, one JSON object a line, as the settings page",
     &CheckCompanionScript},
    {kScreenshot, "FILE", "when the run ends, paint the window to this PNG file", &CheckScreenshot},
    {kUiScript, "FILE",
     "play presses and menu choices in the window, one JSON object a line, as a user would",
     &CheckUiScript},
    {kScreenshotEach, "DIR", "paint the window to DIR/step-NNN.png after every UI-script step",
     &CheckScreenshotEach},
    {kPlaceholderAsCompanionSwitch, nullptr,
     "test only: give the bundled placeholder extension the companion id",
     &CheckPlaceholderAsCompanion},
    {kBusyBackgroundTab, nullptr,
     "keep the last background tab's renderer busy, for the processor limit",
     &CheckBusyBackgroundTab},
    {vorn::kVornExtensionDirSwitch, "DIR",
     "load the companion extension from this folder instead of the bundle's", &CheckExtensionDir},
    {vorn::kShowApiKeysInfobarSwitch, nullptr, "allow the missing-API-keys infobar", &CheckNothing},
    {kHelp, nullptr, "print these options and exit", &CheckNothing},
};

const KnownOption* FindOption(const std::string& name) {
  for (const KnownOption& option : kOptions) {
    if (name == option.name)
      return &option;
  }
  return nullptr;
}

void PrintHelp() {
  Print(std::string("Usage: ") + kProgramName + " [OPTION]...");
  std::vector<std::string> forms;
  size_t width = 0;
  for (const KnownOption& option : kOptions) {
    std::string form = std::string("--") + option.name;
    if (option.value_form)
      form += std::string("=") + option.value_form;
    width = std::max(width, form.size());
    forms.push_back(std::move(form));
  }
  for (size_t i = 0; i < std::size(kOptions); ++i)
    Print("  " + forms[i] + std::string(width - forms[i].size() + 2, ' ') + kOptions[i].help);
}

// Step 1: every option is known and every value is good, or the program
// ends with one line naming the option; nothing is created before this.
Options CheckOptions(const base::CommandLine& command_line) {
  for (const std::string& arg : command_line.GetArgs())
    Fail("unexpected argument " + Quoted(arg) + " (--help lists the options)");
  for (const auto& [name, value] : command_line.GetSwitches()) {
    const KnownOption* option = FindOption(name);
    if (!option) {
      Fail("unknown option --" + name + (value.empty() ? "" : "=" + value) +
           " (--help lists the options)");
    }
  }
  if (command_line.HasSwitch(kHelp)) {
    const std::string value = command_line.GetSwitchValueNative(kHelp);
    if (!value.empty())
      Fail(std::string("--") + kHelp + "=" + Quoted(value) + ": takes no value");
    PrintHelp();
    exit(0);
  }
  Options options;
  for (const KnownOption& option : kOptions) {
    if (!command_line.HasSwitch(option.name))
      continue;
    const std::string value = command_line.GetSwitchValueNative(option.name);
    const std::string named = std::string("--") + option.name;
    if (!option.value_form && !value.empty())
      Fail(named + "=" + Quoted(value) + ": takes no value");
    if (option.value_form && value.empty())
      Fail(named + " wants a value: " + named + "=" + option.value_form);
    if (std::optional<std::string> error = option.check(value, &options))
      Fail(named + "=" + Quoted(value) + ": " + *error);
  }
  // Pictures are taken after UI-script steps; without a script none would be.
  if (!options.screenshot_each.empty() && !options.ui_script) {
    Fail(std::string("--") + kScreenshotEach + "=" + Quoted(options.screenshot_each.value()) +
         ": pictures are taken after UI-script steps, and no --" + kUiScript + " is given");
  }
  return options;
}

// Step 2: the user-data folder, made when missing (its parent was checked)
// or new and temporary, and known to take files.
void PrepareUserDataFolder(Options& options) {
  if (options.user_data_dir.empty()) {
    if (!base::CreateNewTempDirectory("vorn-user-data.", &options.user_data_dir))
      Fail("can't make a temporary user-data folder");
    options.temporary_user_data_dir = true;
    options.new_user_data_dir = true;
  } else if (!base::DirectoryExists(options.user_data_dir)) {
    if (!base::CreateDirectory(options.user_data_dir)) {
      Fail("--" + std::string(switches::kUserDataDir) + "=" +
           Quoted(options.user_data_dir.value()) + ": can't make the folder (" + strerror(errno) +
           ")");
    }
    options.new_user_data_dir = true;
  }
  options.user_data_dir = base::MakeAbsoluteFilePath(options.user_data_dir);
  std::string error;
  if (!CanWriteInFolder(options.user_data_dir, &error)) {
    // A folder made just now is taken away again.
    if (options.new_user_data_dir)
      base::DeleteFile(options.user_data_dir);
    Fail(options.temporary_user_data_dir
             ? "the temporary user-data folder can't be written (" + error + ")"
             : "--" + std::string(switches::kUserDataDir) + "=" +
                   Quoted(options.user_data_dir.value()) + ": the folder can't be written (" +
                   error + ")");
  }
}

// The last line says what became of Local State; false when its values did
// not all reach the file.
bool ReportLocalState(JsonPrefStore* store) {
  const base::FilePath& path = store->path();
  switch (store->last_write_result()) {
    case JsonPrefStore::WriteResult::kWritten:
      Print("Local State written to " + path.value());
      return true;
    case JsonPrefStore::WriteResult::kFailed:
      PrintError("Local State could not be written to " + path.value() +
                 "; this run's changes are lost");
      return false;
    case JsonPrefStore::WriteResult::kNone:
      Print(base::PathExists(path) ? "Local State unchanged: " + path.value()
                                   : "Local State holds only default values; no file written");
      return true;
  }
  return false;
}

// One normal window with |kTabCount| tabs, each in its own real renderer
// and on its own address; the first tab is in front.
struct BrowserWindow {
  // The renderers outlive the window, whose tabs they host.
  std::vector<std::unique_ptr<content::RenderProcessHost>> hosts;
  raw_ptr<Browser> browser;
  std::unique_ptr<views::Widget> widget;
};

BrowserWindow OpenWindow(Profile* profile, bool busy_background_tab) {
  BrowserWindow window;
  std::unique_ptr<Browser> browser =
      Browser::Create(Browser::CreateParams(profile, /*user_gesture=*/true));
  window.browser = browser.get();
  base::FilePath self;
  base::PathService::Get(base::FILE_EXE, &self);
  for (int i = 0; i < kTabCount; ++i) {
    auto host = std::make_unique<content::RenderProcessHost>(profile);
    base::CommandLine renderer(self);
    renderer.AppendSwitchASCII(switches::kProcessType, switches::kRendererProcess);
    if (busy_background_tab && i == kTabCount - 1)
      renderer.AppendSwitchASCII(kRendererBusyPercent, "90");
    if (!host->Init(renderer))
      Print("renderer of tab " + base::NumberToString(i) + " did not start");
    content::WebContents::CreateParams params(profile, host.get());
    params.initially_hidden = i != 0;
    std::unique_ptr<content::WebContents> contents = content::WebContents::Create(params);
    contents->GetController().LoadURLWithParams(
        content::NavigationController::LoadURLParams(GURL(kTabUrls[i])));
    window.browser->tab_strip_model()->AppendWebContents(std::move(contents),
                                                         /*foreground=*/i == 0);
    window.hosts.push_back(std::move(host));
  }
  window.widget = BrowserView::CreateBrowserWindow(std::move(browser), gfx::Rect(0, 0, 1000, 640));
  return window;
}

// Prints the product layer's writes into Local State and the tabs it puts to
// sleep, so a person can follow along.
class ActivityPrinter {
 public:
  ActivityPrinter(PrefService* local_state, Browser* browser) : browser_(browser) {
    registrar_.Init(local_state);
    for (const char* key : {"vorn.limits.status", "vorn.network.cost", "vorn.crash_reports"}) {
      registrar_.Add(
          key, base::BindRepeating(&ActivityPrinter::OnLocalStateChanged, base::Unretained(this)));
    }
    poll_timer_.Start(FROM_HERE, base::Milliseconds(250),
                      base::BindRepeating(&ActivityPrinter::PollTabs, base::Unretained(this)));
  }

 private:
  void OnLocalStateChanged(const std::string& key) {
    Print("Local State: " + key + " = " + Json(registrar_.prefs()->GetValue(key)));
  }

  void PollTabs() {
    TabStripModel* model = browser_->tab_strip_model();
    for (int i = 0; i < model->count(); ++i) {
      content::WebContents* contents = model->GetWebContentsAt(i);
      if (contents && contents->WasDiscarded() && discarded_.insert(contents).second)
        Print("tab " + base::NumberToString(i) + " was put to sleep (discarded)");
    }
  }

  PrefChangeRegistrar registrar_;
  raw_ptr<Browser> browser_;
  std::set<content::WebContents*> discarded_;
  base::RepeatingTimer poll_timer_;
};

}  // namespace

int main(int argc, char** argv) {
  base::CommandLine::Init(argc, argv);
  const base::CommandLine& command_line = *base::CommandLine::ForCurrentProcess();
  if (command_line.GetSwitchValueASCII(switches::kProcessType) == switches::kRendererProcess)
    return RunRenderer(command_line);

  // Every process of the browser installs the content client first: it
  // registers the URL schemes ("vorn" among them).
  ChromeContentClient content_client;
  ChromeContentBrowserClient browser_client;
  content::InitializeContentClient(&content_client, &browser_client);

  Options options = CheckOptions(command_line);
  PrepareUserDataFolder(options);
  Print("Vorn stand-in browser, pid " + base::NumberToString(getpid()));
  Print(std::string("user-data folder: ") + options.user_data_dir.value() +
        (options.temporary_user_data_dir ? " (new, temporary)"
         : options.new_user_data_dir     ? " (new)"
                                         : ""));

  signal(SIGINT, OnSignal);
  signal(SIGTERM, OnSignal);

  chrome::RegisterPathProvider();
  base::PathService::Override(chrome::DIR_USER_DATA, options.user_data_dir);

  base::SingleThreadTaskExecutor main_task_executor;
  base::ThreadPoolInstance::CreateAndStartWithDefaultParams("Browser");
  ChromeCrashReporterClient::Create();
  crash_reporter::InitializeCrashpad(/*initial_client=*/true, "");

  auto browser_process = std::make_unique<BrowserProcessImpl>(options.user_data_dir);
  g_browser_process = browser_process.get();

  // Test-only: the placeholder stands in for the companion extension.
  std::string placeholder_key;
  if (options.placeholder_as_companion) {
    std::string error;
    placeholder_key = ReadPlaceholderKey(&error);
    Print(placeholder_key.empty()
              ? "--placeholder-as-companion (test only): not in effect, " + error
              : std::string("--placeholder-as-companion (test only): the bundled placeholder "
                            "gets the companion id ") +
                    vorn::kVornExtensionId);
  }
  browser_process->profile_manager()->SetProfileInitHook(base::BindRepeating(
      [](const std::string& placeholder_key, Profile* p) {
        if (!placeholder_key.empty())
          GivePlaceholderTheCompanionId(p, placeholder_key);
        extensions::SettingsPrivateEventRouterFactory::GetForProfile(p);
        extensions::ExtensionSystem::Get(p)->InitForRegularProfile(/*extensions_enabled=*/true);
      },
      placeholder_key));
  Profile* profile = browser_process->profile_manager()->GetProfileByName("Default");
  bool companion_loaded = false;
  for (const auto& info : extensions::ComponentLoader::Get(profile)->component_extensions()) {
    Print("component extension " + info.extension_id + " registered from " +
          info.root_directory.value());
    companion_loaded |= info.extension_id == vorn::kVornExtensionId;
  }
  if (!companion_loaded) {
    // The loader's reasons are logged as errors, which go to standard error.
    Print(std::string("companion extension ") + vorn::kVornExtensionId +
          " not loaded (see the errors on standard error; the bundle's placeholder needs the "
          "release key)");
  }
  auto toolbar_model =
      std::make_unique<ToolbarActionsModel>(profile, extensions::ExtensionPrefs::Get(profile));
  base::RunLoop().RunUntilIdle();
  Print(std::string("toolbar: companion extension pinned once: ") +
        (profile->GetPrefs()->GetBoolean("vorn.toolbar_pinned_once") ? "yes" : "no"));
  BrowserWindow window = OpenWindow(profile, options.busy_background_tab);
  TabStripModel* tabs = window.browser->tab_strip_model();
  Print("opened a normal window with " + base::NumberToString(tabs->count()) + " tabs:");
  for (int i = 0; i < tabs->count(); ++i) {
    Print("  tab " + base::NumberToString(i) + ": \"" +
          base::UTF16ToUTF8(tabs->GetWebContentsAt(i)->GetTitle()) + "\"" +
          (i == tabs->active_index() ? " (active)" : "") + ", renderer pid " +
          base::NumberToString(window.hosts[static_cast<size_t>(i)]->GetProcess().Pid()));
  }

  auto printer = std::make_unique<ActivityPrinter>(browser_process->local_state(), window.browser);
  ChromeBrowserMainParts main_parts;
  main_parts.PreMainMessageLoopRun();
  std::unique_ptr<CompanionScriptPlayer> companion_script;
  if (options.companion_script) {
    companion_script = RunCompanionScript(
        *options.companion_script, profile, {}, {},
        options.placeholder_as_companion ? LoadedCompanionCaller(profile) : std::nullopt);
  }
  std::unique_ptr<UiScriptPlayer> ui_script;
  if (options.ui_script) {
    ui_script = RunUiScript(*options.ui_script, window.widget.get(), browser_process->local_state(),
                            options.screenshot_each);
  }

  base::OneShotTimer manifest_check;
  manifest_check.Start(
      FROM_HERE, base::Seconds(1), base::BindOnce([] {
        base::FilePath folder;
        if (base::PathService::Get(chrome::DIR_USER_NATIVE_MESSAGING, &folder) &&
            base::PathExists(folder.Append("com.vorn.clid.json"))) {
          Print("native messaging host manifest: " + folder.Append("com.vorn.clid.json").value());
        }
      }));

  Print(options.run_seconds
            ? "running for " + base::NumberToString(options.run_seconds) + " s (Ctrl-C ends)"
            : std::string("running (Ctrl-C ends)"));

  base::RunLoop run_loop;
  base::RepeatingTimer quit_poll;
  quit_poll.Start(FROM_HERE, base::Milliseconds(100),
                  base::BindRepeating(
                      [](base::RunLoop* loop) {
                        if (g_quit_requested)
                          loop->Quit();
                      },
                      &run_loop));
  base::OneShotTimer run_timer;
  if (options.run_seconds) {
    run_timer.Start(FROM_HERE, base::Seconds(options.run_seconds), run_loop.QuitClosure());
  }
  run_loop.Run();

  bool all_done = true;
  if (!options.screenshot.empty()) {
    if (views::WriteWidgetScreenshot(window.widget.get(), options.screenshot)) {
      Print("screenshot of the window: " + options.screenshot.value());
    } else {
      PrintError("could not write the screenshot to " + options.screenshot.value());
      all_done = false;
    }
  }
  if (ui_script && ui_script->pictures_not_written()) {
    PrintError(base::NumberToString(ui_script->pictures_not_written()) +
               " of the pictures after UI-script steps could not be written to " +
               options.screenshot_each.value());
    all_done = false;
  }
  Print("shutting down");
  quit_poll.Stop();
  main_parts.PostMainMessageLoopRun();
  ui_script.reset();
  companion_script.reset();
  printer.reset();
  toolbar_model.reset();
  window.browser = nullptr;
  window.widget.reset();
  window.hosts.clear();
  // The final write of Local State happens here; the store stays until the
  // browser process goes, so its result can be read.
  browser_process->StartTearDown();
  all_done &= ReportLocalState(
      static_cast<JsonPrefStore*>(browser_process->local_state()->user_pref_store()));
  base::ThreadPoolInstance::Get()->Shutdown();
  g_browser_process = nullptr;
  browser_process.reset();
  base::ThreadPoolInstance::Set(nullptr);
  return all_done ? 0 : 1;
}
