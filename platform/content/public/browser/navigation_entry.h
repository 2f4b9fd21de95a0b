// Copyright The Vorn Authors.

#ifndef CONTENT_PUBLIC_BROWSER_NAVIGATION_ENTRY_H_
#define CONTENT_PUBLIC_BROWSER_NAVIGATION_ENTRY_H_

#include <memory>
#include <string>

class GURL;

namespace content {

// One entry of a tab's history: the URL that was loaded and the URL shown
// for it (its virtual URL), which differ when the browser rewrote the URL
// before loading it.
class NavigationEntry {
 public:
  static std::unique_ptr<NavigationEntry> Create();

  virtual ~NavigationEntry() = default;

  virtual void SetURL(const GURL& url) = 0;
  virtual const GURL& GetURL() const = 0;

  // The URL shown to the user; the loaded URL when none was set.
  virtual void SetVirtualURL(const GURL& url) = 0;
  virtual const GURL& GetVirtualURL() const = 0;

  virtual void SetTitle(std::u16string title) = 0;
  virtual const std::u16string& GetTitle() const = 0;

  // The title when the page has one; else the virtual URL as the omnibox
  // would show it (only the file name for a file URL).
  virtual const std::u16string& GetTitleForDisplay() = 0;
};

}  // namespace content

#endif  // CONTENT_PUBLIC_BROWSER_NAVIGATION_ENTRY_H_
