// The stand-in browser process: opens Local State and the "Default" profile
// in a user-data folder, opens one normal window with a few tabs whose
// renderers are real child processes, runs the browser's start-up stages, the
// UI loop and the shutdown stages, and prints what the product layer does.

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <memory>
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
#include "base/task/single_thread_task_executor.h"
#include "base/task/single_thread_task_runner.h"
#include "base/task/thread_pool/thread_pool_instance.h"
#include "base/time/time.h"
#include "base/timer/timer.h"
#include "chrome/app/chrome_crash_reporter_client.h"
#include "chrome/browser/browser_process_impl.h"
#include "chrome/browser/extensions/api/settings_private/settings_private_event_router_factory.h"
#include "chrome/browser/extensions/component_loader.h"
#include "chrome/browser/ui/toolbar/toolbar_actions_model.h"
#include "chrome/browser/vorn/vorn_constants.h"
#include "chrome/browser/vorn/shell/vorn_companion_script.h"
#include "chrome/browser/vorn/shell/vorn_placeholder_companion.h"
#include "chrome/browser/vorn/shell/vorn_ui_script.h"
#include "components/crash/core/app/crashpad.h"
#include "extensions/browser/extension_prefs.h"
#include "extensions/browser/extension_system.h"
#include "chrome/browser/chrome_content_browser_client.h"
#include "chrome/common/chrome_content_client.h"
#include "content/public/app/content_main.h"
#include "chrome/browser/chrome_browser_main.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/views/widget/widget.h"
#include "ui/views/widget/widget_screenshot.h"
#include "chrome/common/chrome_paths.h"
#include "chrome/common/chrome_switches.h"
#include "components/prefs/pref_change_registrar.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/render_process_host.h"
#include "content/public/browser/web_contents.h"

namespace {

constexpr char kRunSeconds[] = "run-seconds";
constexpr char kCompanionScript[] = "companion-script";
constexpr char kScreenshot[] = "screenshot";
constexpr char kUiScript[] = "ui-script";
constexpr char kScreenshotEach[] = "screenshot-each";
constexpr char kBusyBackgroundTab[] = "busy-background-tab";
constexpr char kRendererBusyPercent[] = "renderer-busy-percent";
constexpr int kTabCount = 3;

std::atomic<bool> g_quit_requested{false};

void OnSignal(int) {
  g_quit_requested = true;
}

[[noreturn]] void Fail(const std::string& message) {
  fprintf(stderr, "vorn_browser: error: %s\n", message.c_str());
  exit(2);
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
  int run_seconds = 0;  // 0: until Ctrl-C.
  bool busy_background_tab = false;
  base::FilePath companion_script;
  base::FilePath screenshot;
  base::FilePath ui_script;
  base::FilePath screenshot_each;
  bool placeholder_as_companion = false;
};

Options ParseOptions(const base::CommandLine& command_line) {
  Options options;
  if (command_line.HasSwitch(kRunSeconds)) {
    std::string text = command_line.GetSwitchValueASCII(kRunSeconds);
    if (!base::StringToInt(text, &options.run_seconds) || options.run_seconds <= 0 ||
        options.run_seconds > 86400 * 365) {
      Fail("--run-seconds wants a whole number of seconds from 1 to 31536000, not \"" + text +
           "\"");
    }
  }
  if (command_line.HasSwitch(switches::kUserDataDir)) {
    options.user_data_dir = command_line.GetSwitchValuePath(switches::kUserDataDir);
    if (options.user_data_dir.empty())
      Fail("--user-data-dir wants a folder");
    if (!base::CreateDirectory(options.user_data_dir) ||
        !base::DirectoryExists(options.user_data_dir)) {
      Fail("can't use \"" + options.user_data_dir.value() + "\" as the user-data folder");
    }
    options.user_data_dir = base::MakeAbsoluteFilePath(options.user_data_dir);
  }
  options.busy_background_tab = command_line.HasSwitch(kBusyBackgroundTab);
  if (command_line.HasSwitch(kCompanionScript)) {
    options.companion_script = command_line.GetSwitchValuePath(kCompanionScript);
    if (options.companion_script.empty() || !base::PathExists(options.companion_script))
      Fail("--companion-script wants an existing file, not \"" +
           options.companion_script.value() + "\"");
  }
  if (command_line.HasSwitch(kScreenshot)) {
    options.screenshot = command_line.GetSwitchValuePath(kScreenshot);
    if (options.screenshot.empty() || !base::DirectoryExists(options.screenshot.DirName()))
      Fail("--screenshot wants a PNG file name in an existing folder");
  }
  if (command_line.HasSwitch(kUiScript)) {
    options.ui_script = command_line.GetSwitchValuePath(kUiScript);
    if (std::string error = CheckUiScriptFile(options.ui_script); !error.empty())
      Fail(error);
  }
  if (command_line.HasSwitch(kScreenshotEach)) {
    options.screenshot_each = command_line.GetSwitchValuePath(kScreenshotEach);
    if (std::string error = CheckPicturesDir(options.screenshot_each); !error.empty())
      Fail(error);
  }
  options.placeholder_as_companion = command_line.HasSwitch(kPlaceholderAsCompanionSwitch);
  // Made last, so that a bad value above leaves no folder behind.
  if (options.user_data_dir.empty()) {
    if (!base::CreateNewTempDirectory("vorn-user-data.", &options.user_data_dir))
      Fail("can't make a temporary user-data folder");
    options.temporary_user_data_dir = true;
  }
  return options;
}

// One normal window with |kTabCount| tabs, each in its own real renderer;
// the first tab is in front.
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
    window.browser->tab_strip_model()->AppendWebContents(content::WebContents::Create(params),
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
      registrar_.Add(key, base::BindRepeating(&ActivityPrinter::OnLocalStateChanged,
                                              base::Unretained(this)));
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

  Options options = ParseOptions(command_line);
  Print("Vorn stand-in browser, pid " + base::NumberToString(getpid()));
  Print(std::string("user-data folder: ") + options.user_data_dir.value() +
        (options.temporary_user_data_dir ? " (new, temporary)" : ""));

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
                            "gets the companion id ") + vorn::kVornExtensionId);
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
    Print(std::string("companion extension ") + vorn::kVornExtensionId +
          " not loaded (see the messages above; the bundle's placeholder needs the release key)");
  }
  auto toolbar_model =
      std::make_unique<ToolbarActionsModel>(profile, extensions::ExtensionPrefs::Get(profile));
  base::RunLoop().RunUntilIdle();
  Print(std::string("toolbar: companion extension pinned once: ") +
        (profile->GetPrefs()->GetBoolean("vorn.toolbar_pinned_once") ? "yes" : "no"));
  BrowserWindow window = OpenWindow(profile, options.busy_background_tab);
  Print("opened a normal window with " + base::NumberToString(kTabCount) +
        " tabs; renderer pids:");
  for (const auto& host : window.hosts)
    Print("  " + base::NumberToString(host->GetProcess().Pid()));

  auto printer =
      std::make_unique<ActivityPrinter>(browser_process->local_state(), window.browser);
  ChromeBrowserMainParts main_parts;
  main_parts.PreMainMessageLoopRun();
  std::unique_ptr<CompanionScriptPlayer> companion_script;
  if (!options.companion_script.empty()) {
    companion_script = RunCompanionScript(
        options.companion_script, profile, {}, {},
        options.placeholder_as_companion ? LoadedCompanionCaller(profile) : std::nullopt);
  }
  std::unique_ptr<UiScriptPlayer> ui_script;
  if (!options.ui_script.empty()) {
    ui_script = RunUiScript(options.ui_script, window.widget.get(), browser_process->local_state(),
                            options.screenshot_each);
  }

  base::OneShotTimer manifest_check;
  manifest_check.Start(FROM_HERE, base::Seconds(1), base::BindOnce([] {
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

  if (!options.screenshot.empty()) {
    if (views::WriteWidgetScreenshot(window.widget.get(), options.screenshot))
      Print("screenshot of the window: " + options.screenshot.value());
    else
      Print("could not write the screenshot to " + options.screenshot.value());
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
  browser_process->StartTearDown();
  base::ThreadPoolInstance::Get()->Shutdown();
  g_browser_process = nullptr;
  browser_process.reset();
  base::ThreadPoolInstance::Set(nullptr);
  Print("Local State written to " + options.user_data_dir.Append("Local State").value());
  return 0;
}
