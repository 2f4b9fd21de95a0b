#ifndef CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_H_
#define CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_H_

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/memory/raw_ptr.h"
#include "base/observer_list.h"
#include "chrome/browser/ui/tabs/split_tab_data.h"
#include "chrome/browser/ui/tabs/split_tab_id.h"
#include "chrome/browser/ui/tabs/split_tab_visual_data.h"
#include "chrome/browser/ui/tabs/tab_strip_user_gesture_details.h"

class Profile;
class TabStripModelObserver;
class TabStripModelChange;
enum class TabRemovedReason;
struct TabStripSelectionChange;

namespace content {
class WebContents;
}

namespace tabs {
class TabInterface;
class TabModel;
}  // namespace tabs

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
  // The new tab's opener is the active tab. The stand-in keeps no opener
  // relations, so this changes nothing either.
  ADD_INHERIT_OPENER = 1 << 3,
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
//
// Two tabs may form a split (split view): they stand next to each other,
// the one that was active first. Closing or detaching either ends the split.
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
  // The tab at |index|, null outside the strip. It lives while the tab is in
  // this strip.
  tabs::TabInterface* GetTabAtIndex(int index) const;
  // Null for an empty strip.
  tabs::TabInterface* GetActiveTab() const;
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
  // The same, for a change the user asked for in the way |user_gesture|
  // tells.
  void ActivateTab(int index, TabStripUserGestureDetails user_gesture);
  // How the last ActivateTab call came about.
  const std::optional<TabStripUserGestureDetails>& last_user_gesture_for_testing() const {
    return last_user_gesture_;
  }

  // Makes a split of the active tab and the tab at |indices| (one index:
  // splits are pairs). The active tab must be in no split and the other tab
  // neither active nor in a split. The other tab moves right after the
  // active one, taking its pinned state. Returns the new split's id.
  split_tabs::SplitTabId AddToNewSplit(std::vector<int> indices,
                                       split_tabs::SplitTabVisualData visual_data,
                                       split_tabs::SplitTabCreatedSource source);
  // Null for a split that is not (or no longer) in this strip.
  const split_tabs::SplitTabData* GetSplitData(split_tabs::SplitTabId split_id) const;

  // Pins or unpins the tab, moving it to the end of the pinned range or the
  // start of the unpinned range. Returns its new index.
  int SetTabPinned(int index, bool pinned);

  void AddObserver(TabStripModelObserver* observer);
  void RemoveObserver(TabStripModelObserver* observer);

 private:
  struct Tab {
    Tab(std::unique_ptr<content::WebContents> contents, bool pinned);
    Tab(Tab&&);
    Tab& operator=(Tab&&);
    ~Tab();

    std::unique_ptr<content::WebContents> contents;
    bool pinned = false;
    std::unique_ptr<tabs::TabModel> tab;
  };

  std::unique_ptr<content::WebContents> RemoveTabAt(int index, TabRemovedReason reason);
  // Moves the tab at |from| to |to| (an index after the move), keeping the
  // active tab.
  void MoveTab(int from, int to);
  // Ends the split: its tabs still in the strip leave it.
  void EndSplit(split_tabs::SplitTabId split_id);
  void NotifyChanged(const TabStripModelChange& change, const TabStripSelectionChange& selection);

  const raw_ptr<Profile> profile_;
  std::vector<Tab> tabs_;
  int active_index_ = kNoTab;
  std::map<split_tabs::SplitTabId, std::unique_ptr<split_tabs::SplitTabData>> splits_;
  std::optional<TabStripUserGestureDetails> last_user_gesture_;
  base::ObserverList<TabStripModelObserver> observers_;
};

#endif  // CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_H_
