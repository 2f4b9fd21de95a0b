// Copyright The Vorn Authors.

#include "content/browser/browser_url_handler_impl.h"

#include <string>

#include "base/check.h"
#include "base/no_destructor.h"
#include "content/public/browser/content_browser_client.h"
#include "content/public/common/content_client.h"
#include "content/public/common/url_constants.h"
#include "content/public/common/url_utils.h"
#include "url/gurl.h"
#include "url/url_constants.h"

namespace content {

namespace {

ContentBrowserClient* GetBrowserClient() {
  ContentClient* client = GetContentClient();
  return client ? client->browser() : nullptr;
}

// The renderer acts on these URLs itself; nothing else may rewrite them.
bool HandleDebugURL(GURL* url, BrowserContext* browser_context) {
  return IsRendererDebugURL(*url);
}

// view-source: loads its inner URL, for the schemes whose source is worth
// showing; anything else (javascript:, data:, unknown schemes) shows a blank
// page instead.
bool HandleViewSource(GURL* url, BrowserContext* browser_context) {
  if (!url->SchemeIs(kViewSourceScheme))
    return false;
  *url = GURL(url->GetContent());

  std::vector<std::string> allowed = {url::kHttpScheme, url::kHttpsScheme,
                                      kChromeUIScheme, url::kFileScheme,
                                      url::kFileSystemScheme};
  if (ContentBrowserClient* client = GetBrowserClient())
    client->GetAdditionalViewSourceSchemes(&allowed);
  for (const std::string& scheme : allowed) {
    if (url->SchemeIs(scheme))
      return true;
  }
  *url = GURL(url::kAboutBlankURL);
  return false;
}

bool ReverseViewSource(GURL* url, BrowserContext* browser_context) {
  if (url->SchemeIs(kViewSourceScheme))
    return false;
  *url = GURL(std::string(kViewSourceScheme) + ":" + url->possibly_invalid_spec());
  return true;
}

}  // namespace

// static
BrowserURLHandler* BrowserURLHandler::GetInstance() {
  return BrowserURLHandlerImpl::GetInstance();
}

// static
BrowserURLHandlerImpl* BrowserURLHandlerImpl::GetInstance() {
  // Built once by the browser client of the process. Tests install and
  // remove clients; the handler follows the client that is current, so one
  // test's handler list never leaks into the next.
  static base::NoDestructor<std::unique_ptr<BrowserURLHandlerImpl>> instance;
  static ContentBrowserClient* built_by = nullptr;
  if (!*instance || built_by != GetBrowserClient()) {
    built_by = GetBrowserClient();
    instance->reset(new BrowserURLHandlerImpl());
  }
  return instance->get();
}

// static
std::unique_ptr<BrowserURLHandlerImpl>
BrowserURLHandlerImpl::CreateForTesting() {
  return std::unique_ptr<BrowserURLHandlerImpl>(new BrowserURLHandlerImpl());
}

BrowserURLHandlerImpl::BrowserURLHandlerImpl() {
  AddHandlerPair(&HandleDebugURL, BrowserURLHandler::null_handler());
  AddHandlerPair(&HandleViewSource, &ReverseViewSource);
  if (ContentBrowserClient* client = GetBrowserClient())
    client->BrowserURLHandlerCreated(this);
}

BrowserURLHandlerImpl::~BrowserURLHandlerImpl() = default;

void BrowserURLHandlerImpl::AddHandlerPair(URLHandler handler,
                                           URLHandler reverse_handler) {
  url_handlers_.emplace_back(handler, reverse_handler);
}

void BrowserURLHandlerImpl::RewriteURLIfNecessary(
    GURL* url,
    BrowserContext* browser_context) {
  bool ignored;
  RewriteURLIfNecessary(url, browser_context, &ignored);
}

void BrowserURLHandlerImpl::RewriteURLIfNecessary(
    GURL* url,
    BrowserContext* browser_context,
    bool* reverse_on_redirect) {
  DCHECK(url);
  DCHECK(reverse_on_redirect);
  *reverse_on_redirect = false;
  if (!url->is_valid())
    return;
  for (const HandlerPair& pair : url_handlers_) {
    if (pair.first && pair.first(url, browser_context)) {
      *reverse_on_redirect = pair.second != nullptr;
      return;
    }
  }
}

bool BrowserURLHandlerImpl::ReverseURLRewrite(GURL* url,
                                              const GURL& original,
                                              BrowserContext* browser_context) {
  for (const HandlerPair& pair : url_handlers_) {
    URLHandler handler = pair.first;
    URLHandler reverse_rewriter = pair.second;
    if (!reverse_rewriter)
      continue;
    if (!handler) {
      if (reverse_rewriter(url, browser_context))
        return true;
      continue;
    }
    GURL test_url(original);
    if (handler(&test_url, browser_context))
      return reverse_rewriter(url, browser_context);
  }
  return false;
}

}  // namespace content
