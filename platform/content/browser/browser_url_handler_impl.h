// Copyright The Vorn Authors.

#ifndef CONTENT_BROWSER_BROWSER_URL_HANDLER_IMPL_H_
#define CONTENT_BROWSER_BROWSER_URL_HANDLER_IMPL_H_

#include <memory>
#include <utility>
#include <vector>

#include "content/public/browser/browser_url_handler.h"

namespace base {
template <typename T>
class NoDestructor;
}

namespace content {

class BrowserURLHandlerImpl : public BrowserURLHandler {
 public:
  using HandlerPair = std::pair<URLHandler, URLHandler>;

  // The browser process's handler, created on first use with content's two
  // pairs (renderer debug URLs, view-source) followed by the embedder's.
  static BrowserURLHandlerImpl* GetInstance();

  // A separate handler built the same way, for tests that change the
  // browser client.
  static std::unique_ptr<BrowserURLHandlerImpl> CreateForTesting();

  BrowserURLHandlerImpl(const BrowserURLHandlerImpl&) = delete;
  BrowserURLHandlerImpl& operator=(const BrowserURLHandlerImpl&) = delete;
  ~BrowserURLHandlerImpl() override;

  // BrowserURLHandler:
  void RewriteURLIfNecessary(GURL* url,
                             BrowserContext* browser_context) override;
  void AddHandlerPair(URLHandler handler, URLHandler reverse_handler) override;

  // Runs the forward handlers in order on |url| (valid URLs only). The
  // first one that returns true ends the walk; |*reverse_on_redirect| is
  // then whether its pair has a reverse handler, and false otherwise.
  void RewriteURLIfNecessary(GURL* url,
                             BrowserContext* browser_context,
                             bool* reverse_on_redirect);

  // Maps a loaded |url| back to the form shown to the user: the first pair
  // with a reverse handler whose forward handler claims |original| (or that
  // has no forward handler) reverses it. Returns whether |url| changed hands.
  bool ReverseURLRewrite(GURL* url,
                         const GURL& original,
                         BrowserContext* browser_context);

  const std::vector<HandlerPair>& handlers() const { return url_handlers_; }

 private:
  friend class base::NoDestructor<BrowserURLHandlerImpl>;

  BrowserURLHandlerImpl();

  std::vector<HandlerPair> url_handlers_;
};

}  // namespace content

#endif  // CONTENT_BROWSER_BROWSER_URL_HANDLER_IMPL_H_
