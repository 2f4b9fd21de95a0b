// Copyright The Vorn Authors.

#ifndef CONTENT_PUBLIC_BROWSER_BROWSER_URL_HANDLER_H_
#define CONTENT_PUBLIC_BROWSER_BROWSER_URL_HANDLER_H_

class GURL;

namespace content {

class BrowserContext;

// Rewrites URLs before the browser loads them (view-source:, internal-page
// aliases, the new-tab page). The embedder adds its handler pairs when the
// handler is created.
class BrowserURLHandler {
 public:
  // May change |url| in place; returns true when it handled the URL, which
  // ends the walk over the handler list.
  using URLHandler = bool (*)(GURL* url, BrowserContext* browser_context);

  static BrowserURLHandler* GetInstance();
  static URLHandler null_handler() { return nullptr; }

  virtual void RewriteURLIfNecessary(GURL* url,
                                     BrowserContext* browser_context) = 0;
  // Appends a (forward, reverse) pair; the reverse handler may be
  // null_handler().
  virtual void AddHandlerPair(URLHandler handler,
                              URLHandler reverse_handler) = 0;

 protected:
  virtual ~BrowserURLHandler() = default;
};

}  // namespace content

#endif  // CONTENT_PUBLIC_BROWSER_BROWSER_URL_HANDLER_H_
