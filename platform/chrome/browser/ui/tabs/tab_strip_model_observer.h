#ifndef CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_OBSERVER_H_
#define CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_OBSERVER_H_

#include <utility>
#include <vector>

#include "base/check.h"
#include "base/memory/raw_ptr.h"
#include "base/observer_list_types.h"
#include "chrome/browser/ui/tabs/split_tab_id.h"

class TabStripModel;

namespace content {
class WebContents;
}

namespace tabs {
class TabInterface;
}

enum class TabRemovedReason {
  // The contents is destroyed right after the notification.
  kDeleted,
  // The contents was detached to be inserted into another strip.
  kInsertedIntoOtherTabStrip,
};

// One change to a tab strip's list of tabs, told to observers after it was
// made (for a removal, before the contents is destroyed).
class TabStripModelChange {
 public:
  enum Type { kSelectionOnly, kInserted, kRemoved, kMoved };

  struct ContentsWithIndex {
    raw_ptr<content::WebContents> contents;
    int index;
  };
  struct Insert {
    // In ascending index order.
    std::vector<ContentsWithIndex> contents;
  };
  struct RemovedTab {
    raw_ptr<content::WebContents> contents;
    int index;
    TabRemovedReason remove_reason;
  };
  struct Remove {
    std::vector<RemovedTab> contents;
  };
  struct Move {
    raw_ptr<content::WebContents> contents;
    int from_index;
    int to_index;
  };

  TabStripModelChange();
  explicit TabStripModelChange(Insert insert);
  explicit TabStripModelChange(Remove remove);
  explicit TabStripModelChange(Move move);
  TabStripModelChange(const TabStripModelChange&) = delete;
  TabStripModelChange& operator=(const TabStripModelChange&) = delete;
  ~TabStripModelChange();

  Type type() const { return type_; }
  const Insert* GetInsert() const;
  const Remove* GetRemove() const;
  const Move* GetMove() const;

 private:
  Type type_ = kSelectionOnly;
  Insert insert_;
  Remove remove_;
  Move move_{nullptr, 0, 0};
};

// The active tab before and after a change.
struct TabStripSelectionChange {
  TabStripSelectionChange();
  TabStripSelectionChange(content::WebContents* old_contents, int old_index,
                          content::WebContents* new_contents, int new_index);

  bool active_tab_changed() const { return old_contents != new_contents; }

  raw_ptr<content::WebContents> old_contents;
  int old_index;
  raw_ptr<content::WebContents> new_contents;
  int new_index;
};

// A split was made or ended. For a made split, its tabs with their indexes
// after the change; for an ended one, the tabs that were in it with their
// indexes at that moment (a tab that is closing is still in the strip).
struct SplitTabChange {
  enum class Type { kAdded, kRemoved };

  SplitTabChange(Type type, split_tabs::SplitTabId split_id);
  SplitTabChange(const SplitTabChange&);
  ~SplitTabChange();

  Type type;
  split_tabs::SplitTabId split_id;
  std::vector<std::pair<raw_ptr<tabs::TabInterface>, int>> tabs;
};

class TabStripModelObserver : public base::CheckedObserver {
 public:
  virtual void OnTabStripModelChanged(TabStripModel* tab_strip_model,
                                      const TabStripModelChange& change,
                                      const TabStripSelectionChange& selection) {}
  virtual void TabPinnedStateChanged(TabStripModel* tab_strip_model,
                                     content::WebContents* contents,
                                     int index) {}
  virtual void OnSplitTabChanged(const SplitTabChange& change) {}

 protected:
  ~TabStripModelObserver() override = default;
};

#endif  // CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_OBSERVER_H_
