// Copyright The Vorn Authors.

#ifndef CONTENT_BROWSER_RENDERER_HOST_NAVIGATION_ENTRY_IMPL_H_
#define CONTENT_BROWSER_RENDERER_HOST_NAVIGATION_ENTRY_IMPL_H_

#include <string>

#include "content/public/browser/navigation_entry.h"
#include "url/gurl.h"

namespace content {

class NavigationEntryImpl : public NavigationEntry {
 public:
  NavigationEntryImpl();
  ~NavigationEntryImpl() override;

  // NavigationEntry:
  void SetURL(const GURL& url) override;
  const GURL& GetURL() const override;
  void SetVirtualURL(const GURL& url) override;
  const GURL& GetVirtualURL() const override;
  void SetTitle(std::u16string title) override;
  const std::u16string& GetTitle() const override;
  const std::u16string& GetTitleForDisplay() override;

  // Whether a redirect of the loaded URL should update the virtual URL too
  // (by reverse-rewriting it), as the rewrite that made the entry asked.
  bool update_virtual_url_with_url() const {
    return update_virtual_url_with_url_;
  }
  void set_update_virtual_url_with_url(bool update) {
    update_virtual_url_with_url_ = update;
  }

 private:
  GURL url_;
  // Empty when it equals |url_|.
  GURL virtual_url_;
  std::u16string title_;
  std::u16string cached_display_title_;
  bool update_virtual_url_with_url_ = false;
};

}  // namespace content

#endif  // CONTENT_BROWSER_RENDERER_HOST_NAVIGATION_ENTRY_IMPL_H_
