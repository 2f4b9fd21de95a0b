/*
 * Holds the process's single window list and tells observers about changes to it. A window joins
 * and leaves through the static methods, which change the vector first and notify second, so an
 * observer that reads the list sees the new state.
 */
#include "chrome/browser/ui/browser_list.h"

#include <algorithm>

#include "base/check.h"
#include "base/no_destructor.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_list_observer.h"

// static
BrowserList* BrowserList::GetInstance() {
  // NoDestructor keeps the list from being destroyed at exit, so a window that goes late can still
  // remove itself.
  static base::NoDestructor<BrowserList> instance;
  return instance.get();
}

BrowserList::BrowserList() = default;
BrowserList::~BrowserList() = default;

Browser* BrowserList::get(size_t index) const {
  CHECK_LT(index, browsers_.size());
  return browsers_[index];
}

// static
void BrowserList::AddBrowser(Browser* browser) {
  CHECK(browser);
  BrowserList* list = GetInstance();
  // A second entry would outlive the window, since removal erases just the first match.
  CHECK(std::find(list->browsers_.begin(), list->browsers_.end(), browser) ==
        list->browsers_.end());
  list->browsers_.push_back(browser);
  list->observers_.Notify([browser](BrowserListObserver* o) { o->OnBrowserAdded(browser); });
}

// static
void BrowserList::RemoveBrowser(Browser* browser) {
  BrowserList* list = GetInstance();
  auto it = std::find(list->browsers_.begin(), list->browsers_.end(), browser);
  // Removing a window that is not listed does nothing, and observers are not told.
  if (it == list->browsers_.end())
    return;
  list->browsers_.erase(it);
  list->observers_.Notify([browser](BrowserListObserver* o) { o->OnBrowserRemoved(browser); });
}

// static
void BrowserList::AddObserver(BrowserListObserver* observer) {
  GetInstance()->observers_.AddObserver(observer);
}

// static
void BrowserList::RemoveObserver(BrowserListObserver* observer) {
  GetInstance()->observers_.RemoveObserver(observer);
}
