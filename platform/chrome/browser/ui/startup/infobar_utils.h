// Copyright The Vorn Authors.

#ifndef CHROME_BROWSER_UI_STARTUP_INFOBAR_UTILS_H_
#define CHROME_BROWSER_UI_STARTUP_INFOBAR_UTILS_H_

#include "chrome/browser/ui/startup/startup_types.h"

class Browser;
class Profile;

namespace base {
class CommandLine;
}

// Adds the start-up infobars to |browser|'s active tab: the automation bar,
// then (once per process, not under test or automation) the bad-flags
// warning, the missing-API-keys bar and the obsolete-system bar. Called for
// each browser window opened at start-up.
void AddInfoBarsIfNecessary(Browser* browser,
                            Profile* profile,
                            const base::CommandLine& startup_command_line,
                            chrome::startup::IsFirstRun is_first_run,
                            bool is_web_app);

// Lets a test run the once-per-process part again.
void ResetStartupInfoBarsShownForTesting();

#endif  // CHROME_BROWSER_UI_STARTUP_INFOBAR_UTILS_H_
