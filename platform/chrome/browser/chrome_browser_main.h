#ifndef CHROME_BROWSER_CHROME_BROWSER_MAIN_H_
#define CHROME_BROWSER_CHROME_BROWSER_MAIN_H_

#include <memory>
#include <string>
#include <vector>

#include "chrome/browser/chrome_browser_main_extra_parts.h"

// Drives the browser process through its start-up and shutdown stages on the
// UI thread. The stand-in keeps the platform's steps around the product's
// insertions and records them in order, so the placement can be checked.
class ChromeBrowserMainParts {
 public:
  ChromeBrowserMainParts();
  ChromeBrowserMainParts(const ChromeBrowserMainParts&) = delete;
  ChromeBrowserMainParts& operator=(const ChromeBrowserMainParts&) = delete;
  ~ChromeBrowserMainParts();

  void AddParts(std::unique_ptr<ChromeBrowserMainExtraParts> parts);

  // Runs the stages before the main message loop; ends with PostBrowserStart.
  int PreMainMessageLoopRun();
  // After the main message loop has ended, before the threads stop.
  void PostMainMessageLoopRun();

  // The platform steps run so far, in order.
  const std::vector<std::string>& steps() const { return steps_; }
  bool process_singleton_unlocked() const { return process_singleton_unlocked_; }

 private:
  int PreMainMessageLoopRunImpl();
  void PostBrowserStart();
  void Step(const char* name) { steps_.emplace_back(name); }

  std::vector<std::unique_ptr<ChromeBrowserMainExtraParts>> chrome_extra_parts_;
  std::vector<std::string> steps_;
  bool process_singleton_unlocked_ = false;
};

#endif  // CHROME_BROWSER_CHROME_BROWSER_MAIN_H_
