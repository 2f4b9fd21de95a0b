#ifndef CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_H_
#define CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_H_

#include <cstdint>
#include <memory>
#include <vector>

#include "base/memory/raw_ptr.h"
#include "base/observer_list.h"

class Profile;
class TabStripModelObserver;
class TabStripModelChange;
enum class TabRemovedReason;
struct TabStripSelectionChange;

namespace content {
class WebContents;
}

// How a tab is added.
enum AddTabTypes {
  ADD_NONE = 0,
  // The new tab becomes the active one.
  ADD_ACTIVE = 1 << 0,
  // The new tab is pinned.
  ADD_PINNED = 1 << 1,
  // The tab goes exactly to the index asked for (within the pinned or the
  // unpinned range). The index is always honoured here, so this changes
  // nothing; it is kept for callers written for the platform.
  ADD_FORCE_INDEX = 1 << 2,
};

// How a tab is closed.
enum TabCloseTypes {
  CLOSE_NONE = 0,
  CLOSE_USER_GESTURE = 1 << 0,
  CLOSE_CREATE_HISTORICAL_TAB = 1 << 1,
};

// The tabs of one browser window, in order, owning their contents. Pinned
// tabs always occupy the lowest indexes. A non-empty strip always has an
// active tab. Observers hear of every change right after it was made.
class TabStripModel {
 public:
  static constexpr int kNoTab = -1;

  explicit TabStripModel(Profile* profile);
  TabStripModel(const TabStripModel&) = delete;
  TabStripModel& operator=(const TabStripModel&) = delete;
  // Closes the tabs left.
  ~TabStripModel();

  Profile* profile() const { return profile_; }

  int count() const { return static_cast<int>(tabs_.size()); }
  bool empty() const { return tabs_.empty(); }
  bool ContainsIndex(int index) const { return index >= 0 && index < count(); }

  int active_index() const { return active_index_; }
  content::WebContents* GetActiveWebContents() const;
  // Null for an index outside the strip.
  content::WebContents* GetWebContentsAt(int index) const;
  // kNoTab when the contents is not in this strip.
  int GetIndexOfWebContents(const content::WebContents* contents) const;

  // The number of pinned tabs.
  int IndexOfFirstNonPinnedTab() const;
  bool IsTabPinned(int index) const;

  // Adds at the end; |foreground| makes it the active tab.
  void AppendWebContents(std::unique_ptr<content::WebContents> contents, bool foreground);
  // Adds at |index|, brought into the pinned range for a pinned tab and into
  // the unpinned range otherwise (an index outside the strip means the end of
  // the range). The first tab of an empty strip is always active. Returns
  // the index used.
  int InsertWebContentsAt(int index,
                          std::unique_ptr<content::WebContents> contents,
                          int add_types);

  // Closes and destroys the tab's contents. When it was the active tab, the
  // tab that took its place (or the one before it, at the end) becomes
  // active.
  void CloseWebContentsAt(int index, uint32_t close_types);
  void CloseAllTabs();

  // Takes the tab out of the strip without destroying its contents, to be
  // inserted into another strip (a tab dragged to another window). The
  // active tab moves as on closing.
  std::unique_ptr<content::WebContents> DetachWebContentsAtForInsertion(int index);

  void ActivateTabAt(int index);

  // Pins or unpins the tab, moving it to the end of the pinned range or the
  // start of the unpinned range. Returns its new index.
  int SetTabPinned(int index, bool pinned);

  void AddObserver(TabStripModelObserver* observer);
  void RemoveObserver(TabStripModelObserver* observer);

 private:
  struct Tab {
    std::unique_ptr<content::WebContents> contents;
    bool pinned = false;
  };

  std::unique_ptr<content::WebContents> RemoveTabAt(int index, TabRemovedReason reason);
  void NotifyChanged(const TabStripModelChange& change, const TabStripSelectionChange& selection);

  const raw_ptr<Profile> profile_;
  std::vector<Tab> tabs_;
  int active_index_ = kNoTab;
  base::ObserverList<TabStripModelObserver> observers_;
};

#endif  // CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_H_
