#ifndef CHROME_BROWSER_CHROME_BROWSER_MAIN_EXTRA_PARTS_H_
#define CHROME_BROWSER_CHROME_BROWSER_MAIN_EXTRA_PARTS_H_

// A layer that joins the browser's start-up stages; the browser runs its
// parts in the order they were added.
class ChromeBrowserMainExtraParts {
 public:
  virtual ~ChromeBrowserMainExtraParts() = default;
  virtual void PostBrowserStart() {}
  virtual void PostMainMessageLoopRun() {}
};

#endif  // CHROME_BROWSER_CHROME_BROWSER_MAIN_EXTRA_PARTS_H_
