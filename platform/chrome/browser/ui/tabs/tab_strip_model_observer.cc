/*
 * Builds the values a tab strip hands to its observers. The constructor chosen fixes the type of a
 * change, and each getter checks that type before giving out its part, so an observer must look at
 * type() first.
 */
#include "chrome/browser/ui/tabs/tab_strip_model_observer.h"

#include <utility>

#include "chrome/browser/ui/tabs/tab_strip_model.h"

// Leaves the type at kSelectionOnly, which is how ActivateTabAt reports a change of active tab
// alone.
TabStripModelChange::TabStripModelChange() = default;

TabStripModelChange::TabStripModelChange(Insert insert)
    : type_(kInserted), insert_(std::move(insert)) {}

TabStripModelChange::TabStripModelChange(Remove remove)
    : type_(kRemoved), remove_(std::move(remove)) {}

TabStripModelChange::TabStripModelChange(Move move) : type_(kMoved), move_(move) {}

TabStripModelChange::~TabStripModelChange() = default;

// The pointer leads into this object and is good only as long as the change itself.
const TabStripModelChange::Insert* TabStripModelChange::GetInsert() const {
  CHECK_EQ(type_, kInserted);
  return &insert_;
}

const TabStripModelChange::Remove* TabStripModelChange::GetRemove() const {
  CHECK_EQ(type_, kRemoved);
  return &remove_;
}

const TabStripModelChange::Move* TabStripModelChange::GetMove() const {
  CHECK_EQ(type_, kMoved);
  return &move_;
}

// The tab list starts empty; the strip fills it before telling observers.
SplitTabChange::SplitTabChange(Type type, split_tabs::SplitTabId split_id)
    : type(type), split_id(split_id) {}
SplitTabChange::SplitTabChange(const SplitTabChange&) = default;
SplitTabChange::~SplitTabChange() = default;

TabStripSelectionChange::TabStripSelectionChange()
    : TabStripSelectionChange(nullptr, TabStripModel::kNoTab, nullptr, TabStripModel::kNoTab) {}

TabStripSelectionChange::TabStripSelectionChange(content::WebContents* old_contents,
                                                 int old_index,
                                                 content::WebContents* new_contents,
                                                 int new_index)
    : old_contents(old_contents),
      old_index(old_index),
      new_contents(new_contents),
      new_index(new_index) {}
