/*
 * Checks when the start-up code adds the missing-API-keys bar and in which tab it lands. Each test
 * puts switches on the process command line, opens a window with AddWindow, runs the platform's
 * start-up block through Start, and counts bars per tab or in the centralized manager. The
 * once-per-process flag, the centralized manager and the API key are global, so the fixture resets
 * them on both sides of each test.
 */
#include "chrome/browser/vorn/vorn_api_keys_infobar.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/command_line.h"
#include "base/test/scoped_command_line.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/startup/infobar_utils.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/test/base/scoped_testing_local_state.h"
#include "chrome/test/base/testing_profile.h"
#include "components/infobars/content/content_infobar_manager.h"
#include "components/infobars/core/centralized_infobar_manager.h"
#include "content/public/browser/render_process_host.h"
#include "content/public/browser/web_contents.h"
#include "google_apis/google_api_keys.h"

namespace vorn {
namespace {

using infobars::InfoBarDelegate;

class ApiKeysInfobarTest : public testing::Test {
 protected:
  void SetUp() override {
    // Without this, a bar shown by an earlier test in the same process would keep the bar from
    // showing here.
    ResetStartupInfoBarsShownForTesting();
    infobars::CentralizedInfoBarManager::GetInstance()->Reset();
    google_apis::SetAPIKeyForTesting("");
  }
  void TearDown() override {
    // Windows go before hosts: the tabs they own were created with raw pointers to those hosts.
    // The member order below gives the same order, as members are destroyed in reverse.
    windows_.clear();
    hosts_.clear();
    ResetStartupInfoBarsShownForTesting();
    infobars::CentralizedInfoBarManager::GetInstance()->Reset();
    google_apis::SetAPIKeyForTesting("");
  }

  // The line IsApiKeysInfobarRequested reads. Switches added to it are undone when command_line_
  // is destroyed with the fixture.
  base::CommandLine* process_command_line() { return command_line_.GetProcessCommandLine(); }

  // A window with two tabs, the second active.
  Browser* AddWindow(TestingProfile* profile) {
    windows_.push_back(Browser::Create(Browser::CreateParams(Browser::TYPE_NORMAL, profile, true)));
    Browser* browser = windows_.back().get();
    for (int i = 0; i < 2; ++i) {
      // Each tab has a host of its own, kept in hosts_ because the contents only borrow it.
      hosts_.push_back(std::make_unique<content::RenderProcessHost>(profile));
      browser->tab_strip_model()->AppendWebContents(
          content::WebContents::Create(
              content::WebContents::CreateParams(profile, hosts_.back().get())),
          /*foreground=*/true);
    }
    return browser;
  }

  static infobars::ContentInfoBarManager* ManagerOf(content::WebContents* tab) {
    return infobars::ContentInfoBarManager::FromWebContents(tab);
  }
  // Adds up the bars of all the window's tabs, so a bar in a background tab is counted too.
  static size_t ApiKeyBars(Browser* browser) {
    size_t count = 0;
    TabStripModel* tabs = browser->tab_strip_model();
    for (int i = 0; i < tabs->count(); ++i) {
      count += ManagerOf(tabs->GetWebContentsAt(i))
                   ->CountInfoBars(InfoBarDelegate::MISSING_API_KEYS_INFOBAR_DELEGATE);
    }
    return count;
  }
  static size_t ActiveTabBars(Browser* browser, InfoBarDelegate::InfoBarIdentifier identifier) {
    return ManagerOf(browser->tab_strip_model()->GetActiveWebContents())->CountInfoBars(identifier);
  }

  // The start-up line is passed apart from the process line, so a test can make the two differ.
  void Start(Browser* browser,
             TestingProfile* profile,
             const base::CommandLine& startup_command_line) {
    AddInfoBarsIfNecessary(browser, profile, startup_command_line, chrome::startup::IsFirstRun::kNo,
                           /*is_web_app=*/false);
  }
  // The usual case: the browser was started directly, so both command lines are the same.
  void Start(Browser* browser) { Start(browser, &profile_, *process_command_line()); }

  base::test::ScopedCommandLine command_line_;
  ScopedTestingLocalState local_state_;
  TestingProfile profile_;
  std::vector<std::unique_ptr<content::RenderProcessHost>> hosts_;
  std::vector<std::unique_ptr<Browser>> windows_;
};

// When the start-up block shows the bar, and where it goes.
TEST_F(ApiKeysInfobarTest, TheSwitchShowsTheBarUnlessAKeyOrTheSituationSaysNo) {
  // The fields with defaults describe the plain situation, so each case names only what it
  // changes; tab_bars has no default and is stated in each case.
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> process_switches;
    bool test_type_on_startup_command_line = false;
    bool key_configured = false;
    bool centralized_manager_handles_it = false;
    // Missing-keys bars in the window's tabs, all in its active tab.
    size_t tab_bars;
    size_t centralized_bars = 0;
    // A platform bar that must show as before in the active tab.
    std::optional<InfoBarDelegate::InfoBarIdentifier> other_bar = std::nullopt;
  };
  const Case cases[] = {
      {.name = "no switch, another start-up bar",
       .process_switches = {{"no-sandbox", ""}},
       .tab_bars = 0,
       .other_bar = InfoBarDelegate::BAD_FLAGS_INFOBAR_DELEGATE},
      {.name = "switch", .process_switches = {{kShowApiKeysInfobarSwitch, ""}}, .tab_bars = 1},
      {.name = "switch beside another start-up bar",
       .process_switches = {{kShowApiKeysInfobarSwitch, ""}, {"no-sandbox", ""}},
       .tab_bars = 1,
       .other_bar = InfoBarDelegate::BAD_FLAGS_INFOBAR_DELEGATE},
      {.name = "switch value ignored",
       .process_switches = {{kShowApiKeysInfobarSwitch, "0"}},
       .tab_bars = 1},
      {.name = "a key is configured",
       .process_switches = {{kShowApiKeysInfobarSwitch, ""}},
       .key_configured = true,
       .tab_bars = 0},
      {.name = "the centralized manager takes it",
       .process_switches = {{kShowApiKeysInfobarSwitch, ""}},
       .centralized_manager_handles_it = true,
       .tab_bars = 0,
       .centralized_bars = 1},
      {.name = "test-type on the start-up command line",
       .process_switches = {{kShowApiKeysInfobarSwitch, ""}},
       .test_type_on_startup_command_line = true,
       .tab_bars = 0},
      // Automation shows its own bar instead.
      {.name = "enable-automation",
       .process_switches = {{kShowApiKeysInfobarSwitch, ""}, {"enable-automation", ""}},
       .tab_bars = 0,
       .other_bar = InfoBarDelegate::AUTOMATION_INFOBAR_DELEGATE},
      {.name = "kiosk",
       .process_switches = {{kShowApiKeysInfobarSwitch, ""}, {"kiosk", ""}},
       .tab_bars = 0},
  };
  for (const Case& c : cases) {
    // Puts the case's name into the message of a failure inside the loop.
    SCOPED_TRACE(c.name);
    // All cases run in one process, so without this reset the first bar shown would use up the
    // block for the cases after it.
    ResetStartupInfoBarsShownForTesting();
    infobars::CentralizedInfoBarManager* central =
        infobars::CentralizedInfoBarManager::GetInstance();
    central->Reset();
    // Set in each case, false included, so the case where the manager takes the bar does not
    // affect the next ones.
    central->SetHandlesInfoBar(InfoBarDelegate::MISSING_API_KEYS_INFOBAR_DELEGATE,
                               c.centralized_manager_handles_it);
    google_apis::SetAPIKeyForTesting(c.key_configured ? "AIza-real-key" : "");
    // Confirms the premise first; a key left over from another case would make a count of 0 pass
    // for the wrong reason.
    ASSERT_EQ(c.key_configured, google_apis::HasAPIKeyConfigured());
    // Restores the process line at the end of each round, so switches do not pile up from case to
    // case.
    base::test::ScopedCommandLine scoped;
    base::CommandLine* process = scoped.GetProcessCommandLine();
    for (const auto& [name, value] : c.process_switches)
      process->AppendSwitchASCII(name, value);
    // A copy, so "test-type" added below reaches the start-up line only. That case shows that this
    // line can hold the bar back while the request itself is on the process line.
    base::CommandLine startup = *process;
    if (c.test_type_on_startup_command_line)
      startup.AppendSwitch("test-type");

    // Windows of earlier cases stay open until TearDown; the counts below look at this case's
    // window alone.
    Browser* browser = AddWindow(&profile_);
    Start(browser, &profile_, startup);

    EXPECT_EQ(c.tab_bars, ApiKeyBars(browser));
    // Together with the total above this fixes the place: with 1 in all tabs and 1 in the active
    // tab, the background tab has none.
    EXPECT_EQ(c.tab_bars,
              ActiveTabBars(browser, InfoBarDelegate::MISSING_API_KEYS_INFOBAR_DELEGATE));
    EXPECT_EQ(c.centralized_bars,
              central->CountInfoBars(InfoBarDelegate::MISSING_API_KEYS_INFOBAR_DELEGATE));
    if (c.other_bar) {
      EXPECT_EQ(1u, ActiveTabBars(browser, *c.other_bar));
    }
  }
}

// Starts three windows in turn with the switch set throughout, so only the once-per-process rule
// can keep the later two empty.
TEST_F(ApiKeysInfobarTest, TheBarShowsOncePerProcess) {
  process_command_line()->AppendSwitch(kShowApiKeysInfobarSwitch);
  Browser* browser = AddWindow(&profile_);
  Start(browser);
  ASSERT_EQ(1u, ApiKeyBars(browser));
  // A second window, or a second profile, in the same process: none.
  Browser* second = AddWindow(&profile_);
  Start(second);
  TestingProfile other_profile;
  Browser* third = AddWindow(&other_profile);
  Start(third, &other_profile, *process_command_line());
  EXPECT_EQ(0u, ApiKeyBars(second));
  EXPECT_EQ(0u, ApiKeyBars(third));
  // The later starts neither removed the first window's bar nor added another to it.
  EXPECT_EQ(1u, ApiKeyBars(browser));
}

// The switch is put on later_launch and never on the process line, so the start-up block and the
// helper must both say no.
TEST_F(ApiKeysInfobarTest, OnlyTheRunningProcessCommandLineCounts) {
  // A later launch handed to the running browser carries the switch only on
  // its own (start-up) command line.
  base::CommandLine later_launch(base::CommandLine::NO_PROGRAM);
  later_launch.AppendSwitch(kShowApiKeysInfobarSwitch);
  Browser* browser = AddWindow(&profile_);
  Start(browser, &profile_, later_launch);
  EXPECT_EQ(0u, ApiKeyBars(browser));
  EXPECT_FALSE(IsApiKeysInfobarRequested());
}

// Three starts that cannot show a bar come first: no window, a window without tabs, and no
// profile. The last start is complete and must still show it.
TEST_F(ApiKeysInfobarTest, NoWindowProfileOrTab) {
  process_command_line()->AppendSwitch(kShowApiKeysInfobarSwitch);
  Start(nullptr);
  // Created by hand because AddWindow would give it two tabs.
  windows_.push_back(Browser::Create(Browser::CreateParams(Browser::TYPE_NORMAL, &profile_, true)));
  Browser* empty = windows_.back().get();
  Start(empty);
  Browser* browser = AddWindow(&profile_);
  Start(browser, nullptr, *process_command_line());
  EXPECT_EQ(0u, ApiKeyBars(browser));
  // None of those used up the once-per-process block.
  Start(browser);
  EXPECT_EQ(1u, ApiKeyBars(browser));
}

}  // namespace
}  // namespace vorn
