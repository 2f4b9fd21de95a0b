#ifndef CHROME_BROWSER_BROWSER_PROCESS_H_
#define CHROME_BROWSER_BROWSER_PROCESS_H_

#include <string>

class PrefService;
class ProfileManager;

// The browser process's services. |g_browser_process| is null before the
// browser builds it and after shutdown has torn it down.
class BrowserProcess {
 public:
  BrowserProcess();
  BrowserProcess(const BrowserProcess&) = delete;
  BrowserProcess& operator=(const BrowserProcess&) = delete;
  virtual ~BrowserProcess();

  // The browser-wide Local State store; null when there is none.
  virtual PrefService* local_state() = 0;
  virtual ProfileManager* profile_manager() = 0;
  virtual const std::string& GetApplicationLocale() = 0;
  virtual bool IsShuttingDown() = 0;
};

extern BrowserProcess* g_browser_process;

#endif  // CHROME_BROWSER_BROWSER_PROCESS_H_
