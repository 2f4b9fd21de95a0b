/*
 * Holds what a tab strip remembers about one split. TabStripModel::AddToNewSplit builds the record
 * with the active tab first, and EndSplit reads the tab list back to clear both sides. The record
 * has no setters.
 */
#ifndef CHROME_BROWSER_UI_TABS_SPLIT_TAB_DATA_H_
#define CHROME_BROWSER_UI_TABS_SPLIT_TAB_DATA_H_

#include <vector>

#include "base/memory/raw_ptr.h"
#include "chrome/browser/ui/tabs/split_tab_id.h"
#include "chrome/browser/ui/tabs/split_tab_visual_data.h"

namespace tabs {
class TabInterface;
}

namespace split_tabs {

// What made a split.
enum class SplitTabCreatedSource {
  kToolbarButton = 0,
  kDragAndDropLink = 1,
  kDragAndDropTab = 2,
  kLinkContextMenu = 3,
  kTabContextMenu = 4,
  kExtensionsApi = 5,
};

// One split of a tab strip: its tabs in strip order, its look and what made
// it.
class SplitTabData {
 public:
  SplitTabData(SplitTabId id,
               std::vector<tabs::TabInterface*> tabs,
               SplitTabVisualData visual_data,
               SplitTabCreatedSource source)
      : id_(id), tabs_(tabs.begin(), tabs.end()), visual_data_(visual_data), source_(source) {}

  SplitTabId id() const { return id_; }
  // Builds a new vector of plain pointers on each call, so a caller that changes the result leaves
  // the record as it was.
  std::vector<tabs::TabInterface*> ListTabs() const {
    return std::vector<tabs::TabInterface*>(tabs_.begin(), tabs_.end());
  }
  const SplitTabVisualData& visual_data() const { return visual_data_; }
  SplitTabCreatedSource source() const { return source_; }

 private:
  SplitTabId id_;
  // Not owned: the strip owns these tabs and ends the split before it erases either one.
  std::vector<raw_ptr<tabs::TabInterface>> tabs_;
  SplitTabVisualData visual_data_;
  SplitTabCreatedSource source_;
};

}  // namespace split_tabs

#endif  // CHROME_BROWSER_UI_TABS_SPLIT_TAB_DATA_H_
