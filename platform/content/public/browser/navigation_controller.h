// Copyright The Vorn Authors.

#ifndef CONTENT_PUBLIC_BROWSER_NAVIGATION_CONTROLLER_H_
#define CONTENT_PUBLIC_BROWSER_NAVIGATION_CONTROLLER_H_

#include <memory>

class GURL;

namespace content {

class BrowserContext;
class NavigationEntry;

class NavigationController {
 public:
  // An entry for a navigation to |url|: the browser URL handler rewrites the
  // URL that is loaded, and the asked-for |url| stays the entry's virtual
  // URL whenever the two differ.
  static std::unique_ptr<NavigationEntry> CreateNavigationEntry(
      const GURL& url,
      BrowserContext* browser_context);
};

}  // namespace content

#endif  // CONTENT_PUBLIC_BROWSER_NAVIGATION_CONTROLLER_H_
