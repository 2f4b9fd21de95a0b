// Copyright The Vorn Authors.

#include "content/browser/renderer_host/navigation_entry_impl.h"

#include <utility>

#include "content/browser/browser_url_handler_impl.h"
#include "content/public/browser/navigation_controller.h"

namespace content {

// static
std::unique_ptr<NavigationEntry> NavigationEntry::Create() {
  return std::make_unique<NavigationEntryImpl>();
}

// static
std::unique_ptr<NavigationEntry> NavigationController::CreateNavigationEntry(
    const GURL& url,
    BrowserContext* browser_context) {
  GURL loaded_url(url);
  bool reverse_on_redirect = false;
  BrowserURLHandlerImpl::GetInstance()->RewriteURLIfNecessary(
      &loaded_url, browser_context, &reverse_on_redirect);

  auto entry = std::make_unique<NavigationEntryImpl>();
  entry->SetURL(loaded_url);
  if (url != loaded_url) {
    // Show what was asked for, not what the rewrite made of it.
    entry->SetVirtualURL(url);
    entry->set_update_virtual_url_with_url(reverse_on_redirect);
  }
  return entry;
}

NavigationEntryImpl::NavigationEntryImpl() = default;
NavigationEntryImpl::~NavigationEntryImpl() = default;

void NavigationEntryImpl::SetURL(const GURL& url) {
  url_ = url;
}

const GURL& NavigationEntryImpl::GetURL() const {
  return url_;
}

void NavigationEntryImpl::SetVirtualURL(const GURL& url) {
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

}  // namespace content
