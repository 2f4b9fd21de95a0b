// Copyright The Vorn Authors.

#include "chrome/browser/ui/startup/infobar_utils.h"

#include <memory>
#include <string>
#include <string_view>

#include "base/command_line.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/startup/google_api_keys_infobar_delegate.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/vorn/vorn_api_keys_infobar.h"
#include "chrome/common/chrome_switches.h"
#include "components/infobars/content/content_infobar_manager.h"
#include "components/infobars/core/centralized_infobar_manager.h"
#include "components/prefs/pref_service.h"
#include "google_apis/google_api_keys.h"

namespace {

// Both paths are looked up in local state, which belongs to the browser process, not to a profile.
constexpr char kCommandLineFlagSecurityWarningsEnabled[] =
    "browser.command_line_flag_security_warnings_enabled";
constexpr char kSuppressUnsupportedOSWarning[] =
    "browser.suppress_unsupported_os_warning";

// Set by the first call that passes all the early returns in AddInfoBarsIfNecessary(); it then
// holds for the rest of the process unless a test resets it.
bool g_infobars_shown = false;

// A bar that needs nothing beyond a fixed identifier and text.
class SimpleInfoBarDelegate : public infobars::InfoBarDelegate {
 public:
  SimpleInfoBarDelegate(InfoBarIdentifier identifier, std::u16string text)
      : identifier_(identifier), text_(std::move(text)) {}
  InfoBarIdentifier GetIdentifier() const override { return identifier_; }
  std::u16string GetMessageText() const override { return text_; }

 private:
  const InfoBarIdentifier identifier_;
  const std::u16string text_;
};

// Returns |fallback| when there is no browser process, no local state or no such preference, so
// callers also work before startup is complete or in tests that set up none of these.
bool GetLocalStateBoolean(const char* path, bool fallback) {
  PrefService* local_state =
      g_browser_process ? g_browser_process->local_state() : nullptr;
  if (!local_state || !local_state->FindPreference(path))
    return fallback;
  return local_state->GetBoolean(path);
}

// Looks at the current process's command line, which need not be the startup command line passed
// to AddInfoBarsIfNecessary().
bool IsAutomationEnabled() {
  return base::CommandLine::ForCurrentProcess()->HasSwitch(
      switches::kEnableAutomation);
}

// Policy may switch off the warnings about command-line flags.
bool ShouldShowBadFlagsSecurityWarnings() {
  // The warnings stay on unless the preference is there and false.
  return GetLocalStateBoolean(kCommandLineFlagSecurityWarningsEnabled, true);
}

// Flags that weaken security or stability enough to warn about.
void ShowBadFlagsPrompt(content::WebContents* web_contents) {
  // The order decides which flag is named: with both ignore-certificate-errors and no-sandbox
  // given, the bar names no-sandbox.
  static constexpr std::string_view kBadFlags[] = {
      "no-sandbox",
      "disable-web-security",
      "ignore-certificate-errors",
      "disable-site-isolation-trials",
  };
  const base::CommandLine* command_line = base::CommandLine::ForCurrentProcess();
  for (std::string_view flag : kBadFlags) {
    if (command_line->HasSwitch(flag)) {
      // Building the u16string from the iterators widens each char by itself, which is right only
      // for ASCII flag names.
      infobars::ContentInfoBarManager::FromWebContents(web_contents)
          ->AddInfoBar(std::make_unique<SimpleInfoBarDelegate>(
              infobars::InfoBarDelegate::BAD_FLAGS_INFOBAR_DELEGATE,
              u"You are using an unsupported command-line flag: --" +
                  std::u16string(flag.begin(), flag.end()) +
                  u". Stability and security will suffer."));
      // One bar at most, however many of the flags are present.
      return;
    }
  }
}

// The stand-in runs on supported systems only.
bool IsObsoleteSystemNowOrSoon() {
  return false;
}

}  // namespace

void AddInfoBarsIfNecessary(Browser* browser,
                            Profile* profile,
                            const base::CommandLine& startup_command_line,
                            chrome::startup::IsFirstRun is_first_run,
                            bool is_web_app) {
  // The null test comes first because the tab count is read through |browser|. A window without
  // tabs has nowhere to show a bar, and returning here leaves g_infobars_shown untouched for a
  // later window.
  if (!browser || !profile || browser->tab_strip_model()->count() == 0)
    return;
  content::WebContents* active_tab =
      browser->tab_strip_model()->GetActiveWebContents();
  if (!active_tab)
    return;

  const bool show_bad_flags_security_warnings =
      ShouldShowBadFlagsSecurityWarnings();
  // Placed ahead of the kiosk and first-window checks, so under automation each call with an
  // active tab adds this bar, in a kiosk too. Only the security-warnings preference turns it off.
  if (IsAutomationEnabled() && show_bad_flags_security_warnings) {
    infobars::ContentInfoBarManager::FromWebContents(active_tab)->AddInfoBar(
        std::make_unique<SimpleInfoBarDelegate>(
            infobars::InfoBarDelegate::AUTOMATION_INFOBAR_DELEGATE,
            u"The browser is being controlled by automated test software."));
  }

  // Nobody in front of a kiosk could act on the bars.
  if (base::CommandLine::ForCurrentProcess()->HasSwitch(switches::kKioskMode))
    return;

  // The session-crashed bubble has no stand-in.

  // Tests and automation expect no bars of their own.
  if (startup_command_line.HasSwitch(switches::kTestType) ||
      IsAutomationEnabled()) {
    // Like the kiosk return above, this leaves before g_infobars_shown is set, so such a call does
    // not use up the one showing.
    return;
  }
  // Only the first window that gets here: other profiles may still be
  // restoring their tabs.
  if (g_infobars_shown)
    return;
  // Set before the conditions below are known: a first window that ends up with no bars still
  // keeps later windows from getting any.
  g_infobars_shown = true;

  if (show_bad_flags_security_warnings)
    ShowBadFlagsPrompt(active_tab);

  infobars::ContentInfoBarManager* infobar_manager =
      infobars::ContentInfoBarManager::FromWebContents(active_tab);

  // Both must hold: a missing key alone shows nothing.
  if (!google_apis::HasAPIKeyConfigured() &&
      vorn::IsApiKeysInfobarRequested()) {  // Vorn: only on request.
    infobars::CentralizedInfoBarManager* central =
        infobars::CentralizedInfoBarManager::GetInstance();
    // Just one of the two managers gets the bar. If the centralized one handles this identifier it
    // takes the delegate; otherwise the bar goes to the active tab alone.
    if (central->HandlesInfoBar(
            infobars::InfoBarDelegate::MISSING_API_KEYS_INFOBAR_DELEGATE)) {
      central->ShowInfoBar(GoogleApiKeysInfoBarDelegate::Make());
    } else {
      GoogleApiKeysInfoBarDelegate::Create(infobar_manager);
    }
  }

  // The system check returns false, so evaluation stops there and the preference is not read.
  if (IsObsoleteSystemNowOrSoon() &&
      !GetLocalStateBoolean(kSuppressUnsupportedOSWarning, false)) {
    infobar_manager->AddInfoBar(std::make_unique<SimpleInfoBarDelegate>(
        infobars::InfoBarDelegate::OBSOLETE_SYSTEM_INFOBAR_DELEGATE,
        u"This system is no longer supported."));
  }

  // The default-browser prompt has no stand-in.
}

void ResetStartupInfoBarsShownForTesting() {
  // Lets the next AddInfoBarsIfNecessary() call in the same process act as the first again. Bars
  // already added are not removed.
  g_infobars_shown = false;
}
