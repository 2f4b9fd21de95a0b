// Copyright The Vorn Authors.

#ifndef CONTENT_PUBLIC_BROWSER_NAVIGATION_CONTROLLER_H_
#define CONTENT_PUBLIC_BROWSER_NAVIGATION_CONTROLLER_H_

#include <memory>

#include "base/memory/raw_ptr.h"
#include "ui/base/page_transition_types.h"
#include "url/gurl.h"

namespace content {

class BrowserContext;
class NavigationEntry;

// The history of one tab. The stand-in renders no pages and fetches
// nothing: a load commits at once, so the entry it makes is the last
// committed entry as soon as the call returns.
class NavigationController {
 public:
  struct LoadURLParams {
    explicit LoadURLParams(const GURL& url);
    LoadURLParams(const LoadURLParams&);
    LoadURLParams& operator=(const LoadURLParams&);
    ~LoadURLParams();

    GURL url;
    ui::PageTransition transition_type = ui::PAGE_TRANSITION_LINK;
  };

  // An entry for a navigation to |url|: the browser URL handler rewrites the
  // URL that is loaded, and the asked-for |url| stays the entry's virtual
  // URL whenever the two differ.
  static std::unique_ptr<NavigationEntry> CreateNavigationEntry(
      const GURL& url,
      BrowserContext* browser_context);

  explicit NavigationController(BrowserContext* browser_context);
  NavigationController(const NavigationController&) = delete;
  NavigationController& operator=(const NavigationController&) = delete;
  ~NavigationController();

  // Loads |params.url| and commits it as the last committed entry.
  void LoadURLWithParams(const LoadURLParams& params);

  // Null until the first load commits.
  NavigationEntry* GetLastCommittedEntry() const {
    return last_committed_entry_.get();
  }

 private:
  const raw_ptr<BrowserContext> browser_context_;
  std::unique_ptr<NavigationEntry> last_committed_entry_;
};

}  // namespace content

#endif  // CONTENT_PUBLIC_BROWSER_NAVIGATION_CONTROLLER_H_
