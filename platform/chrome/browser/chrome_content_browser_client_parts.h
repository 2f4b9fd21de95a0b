// Copyright The Vorn Authors.

#ifndef CHROME_BROWSER_CHROME_CONTENT_BROWSER_CLIENT_PARTS_H_
#define CHROME_BROWSER_CHROME_CONTENT_BROWSER_CLIENT_PARTS_H_

namespace content {
class BrowserURLHandler;
}

// A part of the browser client that a feature area adds (extensions, and
// the like); each gets its say in the client's hooks, part by part.
class ChromeContentBrowserClientParts {
 public:
  virtual ~ChromeContentBrowserClientParts() = default;

  virtual void BrowserURLHandlerCreated(content::BrowserURLHandler* handler) {}
};

#endif  // CHROME_BROWSER_CHROME_CONTENT_BROWSER_CLIENT_PARTS_H_
