// Copyright The Vorn Authors.

#include "content/browser/renderer_host/navigation_entry_impl.h"

#include <utility>

#include "components/url_formatter/url_formatter.h"
#include "content/browser/browser_url_handler_impl.h"
#include "content/public/browser/navigation_controller.h"
#include "url/url_constants.h"

namespace content {

// static
std::unique_ptr<NavigationEntry> NavigationEntry::Create() {
  return std::make_unique<NavigationEntryImpl>();
}

// static
std::unique_ptr<NavigationEntry> NavigationController::CreateNavigationEntry(
    const GURL& url,
    BrowserContext* browser_context) {
  // The handler rewrites in place, so it works on a copy; the URL asked for is still needed for
  // the comparison and as the virtual URL.
  GURL loaded_url(url);
  bool reverse_on_redirect = false;
  BrowserURLHandlerImpl::GetInstance()->RewriteURLIfNecessary(
      &loaded_url, browser_context, &reverse_on_redirect);

  auto entry = std::make_unique<NavigationEntryImpl>();
  // Must come before SetVirtualURL(), which compares its argument with the URL already stored.
  entry->SetURL(loaded_url);
  if (url != loaded_url) {
    // Show what was asked for, not what the rewrite made of it.
    entry->SetVirtualURL(url);
    // Matters only for a rewritten URL; otherwise the flag keeps its default of false.
    entry->set_update_virtual_url_with_url(reverse_on_redirect);
  }
  return entry;
}

NavigationController::LoadURLParams::LoadURLParams(const GURL& url) : url(url) {}
NavigationController::LoadURLParams::LoadURLParams(const LoadURLParams&) = default;
NavigationController::LoadURLParams& NavigationController::LoadURLParams::operator=(
    const LoadURLParams&) = default;
NavigationController::LoadURLParams::~LoadURLParams() = default;

NavigationController::NavigationController(BrowserContext* browser_context)
    : browser_context_(browser_context) {}

NavigationController::~NavigationController() = default;

void NavigationController::LoadURLWithParams(const LoadURLParams& params) {
  // The new entry becomes the last committed one at once, with no pending stage in between.
  last_committed_entry_ = CreateNavigationEntry(params.url, browser_context_);
}

NavigationEntryImpl::NavigationEntryImpl() = default;
NavigationEntryImpl::~NavigationEntryImpl() = default;

// Leaves the virtual URL alone: one set earlier still decides what GetVirtualURL() returns.
void NavigationEntryImpl::SetURL(const GURL& url) {
  url_ = url;
}

const GURL& NavigationEntryImpl::GetURL() const {
  return url_;
}

void NavigationEntryImpl::SetVirtualURL(const GURL& url) {
  // Storing an equal URL as empty lets GetVirtualURL() fall back to |url_|, so it keeps following
  // later SetURL() calls.
  virtual_url_ = url == url_ ? GURL() : url;
}

const GURL& NavigationEntryImpl::GetVirtualURL() const {
  return virtual_url_.is_empty() ? url_ : virtual_url_;
}

void NavigationEntryImpl::SetTitle(std::u16string title) {
  title_ = std::move(title);
}

const std::u16string& NavigationEntryImpl::GetTitle() const {
  return title_;
}

// An explicit title wins; otherwise the text is rebuilt from the virtual URL on each call. The
// result refers to a member, so a later call or SetTitle() can change what the caller holds.
const std::u16string& NavigationEntryImpl::GetTitleForDisplay() {
  if (!title_.empty())
    return title_;
  const GURL& url = GetVirtualURL();
  // An invalid URL gives an empty title instead of being formatted.
  cached_display_title_ = url.is_valid() ? url_formatter::FormatUrl(url) : std::u16string();
  if (url.SchemeIs(url::kFileScheme)) {
    // A file's title is its name, not its whole path.
    const size_t slash = cached_display_title_.rfind(u'/');
    // Cuts after the last slash, so text ending in "/tmp/a.txt" becomes "a.txt"; text without a
    // slash stays whole.
    if (slash != std::u16string::npos)
      cached_display_title_.erase(0, slash + 1);
  }
  return cached_display_title_;
}

}  // namespace content
