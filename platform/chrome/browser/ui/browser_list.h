/*
 * Declares a process-wide list of raw window pointers with its observers. Changes go through
 * static methods that act on the one instance, while reading goes through the object that
 * GetInstance returns.
 */
#ifndef CHROME_BROWSER_UI_BROWSER_LIST_H_
#define CHROME_BROWSER_UI_BROWSER_LIST_H_

#include <cstddef>
#include <vector>

#include "base/no_destructor.h"
#include "base/observer_list.h"

class Browser;
class BrowserListObserver;

// Every browser window, in creation order. Browsers add and remove
// themselves; observers hear of each right after it happened. UI thread only.
class BrowserList {
 public:
  using BrowserVector = std::vector<Browser*>;
  using const_iterator = BrowserVector::const_iterator;

  static BrowserList* GetInstance();

  BrowserList(const BrowserList&) = delete;
  BrowserList& operator=(const BrowserList&) = delete;

  // Iterators point into the vector, so creating or destroying a window during a loop invalidates
  // them; copy the pointers first if the loop may do that.
  const_iterator begin() const { return browsers_.begin(); }
  const_iterator end() const { return browsers_.end(); }
  bool empty() const { return browsers_.empty(); }
  size_t size() const { return browsers_.size(); }
  Browser* get(size_t index) const;

  static void AddBrowser(Browser* browser);
  static void RemoveBrowser(Browser* browser);

  static void AddObserver(BrowserListObserver* observer);
  static void RemoveObserver(BrowserListObserver* observer);

 private:
  // Needed because the constructor is private and NoDestructor builds the instance.
  friend class base::NoDestructor<BrowserList>;
  BrowserList();
  ~BrowserList();

  // Not owned: each pointer is valid only because a window removes itself in its destructor.
  BrowserVector browsers_;
  base::ObserverList<BrowserListObserver> observers_;
};

#endif  // CHROME_BROWSER_UI_BROWSER_LIST_H_
