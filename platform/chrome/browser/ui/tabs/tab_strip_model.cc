/*
 * Keeps a window's tabs in a vector, with an active index and a map of splits beside it.
 * Insertions, removals, activations and moves follow one path: alter the vector, correct the
 * active index, then tell observers what changed and which contents was active before and after.
 * Closing and detaching share one removal routine, which ends a split before the tab leaves.
 * Splits live in two places, the map and the id on each tab, and both must be updated together.
 */
#include "chrome/browser/ui/tabs/tab_strip_model.h"

#include <algorithm>
#include <utility>

#include "base/check.h"
#include "chrome/browser/ui/tabs/tab_model.h"
#include "chrome/browser/ui/tabs/tab_strip_model_observer.h"
#include "content/public/browser/web_contents.h"

// The parameter hides the member of the same name and is empty once moved from, so the tab takes
// its pointer through this->contents. That needs contents to be declared before tab in the struct,
// since members are built in declaration order.
TabStripModel::Tab::Tab(std::unique_ptr<content::WebContents> contents, bool pinned)
    : contents(std::move(contents)),
      pinned(pinned),
      tab(std::make_unique<tabs::TabModel>(this->contents.get())) {}
TabStripModel::Tab::Tab(Tab&&) = default;
TabStripModel::Tab& TabStripModel::Tab::operator=(Tab&&) = default;
TabStripModel::Tab::~Tab() = default;

TabStripModel::TabStripModel(Profile* profile) : profile_(profile) {}

TabStripModel::~TabStripModel() {
  CloseAllTabs();
}

content::WebContents* TabStripModel::GetActiveWebContents() const {
  return GetWebContentsAt(active_index_);
}

// The range check runs before the cast, so kNoTab yields null; GetActiveWebContents relies on this
// for an empty strip.
content::WebContents* TabStripModel::GetWebContentsAt(int index) const {
  return ContainsIndex(index) ? tabs_[static_cast<size_t>(index)].contents.get() : nullptr;
}

tabs::TabInterface* TabStripModel::GetTabAtIndex(int index) const {
  return ContainsIndex(index) ? tabs_[static_cast<size_t>(index)].tab.get() : nullptr;
}

tabs::TabInterface* TabStripModel::GetActiveTab() const {
  return GetTabAtIndex(active_index_);
}

int TabStripModel::GetIndexOfWebContents(const content::WebContents* contents) const {
  for (int i = 0; i < count(); ++i) {
    if (tabs_[static_cast<size_t>(i)].contents.get() == contents)
      return i;
  }
  return kNoTab;
}

// Counts from the left and stops at the first unpinned tab, which gives the full count only
// because pinned tabs come first. If all tabs are pinned the result is count().
int TabStripModel::IndexOfFirstNonPinnedTab() const {
  int pinned = 0;
  while (pinned < count() && tabs_[static_cast<size_t>(pinned)].pinned)
    ++pinned;
  return pinned;
}

bool TabStripModel::IsTabPinned(int index) const {
  return ContainsIndex(index) && tabs_[static_cast<size_t>(index)].pinned;
}

void TabStripModel::AppendWebContents(std::unique_ptr<content::WebContents> contents,
                                      bool foreground) {
  InsertWebContentsAt(count(), std::move(contents), foreground ? ADD_ACTIVE : ADD_NONE);
}

int TabStripModel::InsertWebContentsAt(int index,
                                       std::unique_ptr<content::WebContents> contents,
                                       int add_types) {
  CHECK(contents);
  CHECK_EQ(GetIndexOfWebContents(contents.get()), kNoTab) << "a contents is in a strip once";
  const bool pinned = add_types & ADD_PINNED;
  const int first_unpinned = IndexOfFirstNonPinnedTab();
  const int low = pinned ? 0 : first_unpinned;
  const int high = pinned ? first_unpinned : count();
  // With 2 pinned tabs out of 5, an unpinned tab asked for at 0 goes to 2 and one asked for at 9
  // goes to 5. A pinned tab asked for at 4 goes to 2, as does one asked for at -1.
  if (index < low || index > high)
    index = (index < 0 || index > count()) ? high : std::clamp(index, low, high);

  content::WebContents* raw = contents.get();
  content::WebContents* old_active = GetActiveWebContents();
  const int old_active_index = active_index_;
  tabs_.insert(tabs_.begin() + index, Tab(std::move(contents), pinned));
  // A tab put at or before the active one pushes it right by one; without this step the index
  // would name a different tab.
  if (active_index_ != kNoTab && index <= active_index_)
    ++active_index_;
  if ((add_types & ADD_ACTIVE) || active_index_ == kNoTab)
    active_index_ = index;

  TabStripModelChange::Insert insert;
  insert.contents.push_back({raw, index});
  NotifyChanged(TabStripModelChange(std::move(insert)),
                TabStripSelectionChange(old_active, old_active_index, GetActiveWebContents(),
                                        active_index_));
  return index;
}

void TabStripModel::CloseWebContentsAt(int index, uint32_t close_types) {
  // Destroyed here, after observers heard of it.
  RemoveTabAt(index, TabRemovedReason::kDeleted);
}

std::unique_ptr<content::WebContents> TabStripModel::DetachWebContentsAtForInsertion(int index) {
  return RemoveTabAt(index, TabRemovedReason::kInsertedIntoOtherTabStrip);
}

std::unique_ptr<content::WebContents> TabStripModel::RemoveTabAt(int index,
                                                                 TabRemovedReason reason) {
  CHECK(ContainsIndex(index));
  // A split does not outlive one of its tabs.
  if (std::optional<split_tabs::SplitTabId> split =
          tabs_[static_cast<size_t>(index)].tab->GetSplit()) {
    EndSplit(*split);
  }
  content::WebContents* old_active = GetActiveWebContents();
  const int old_active_index = active_index_;

  // The contents is moved out before the erase, so it survives until observers have been told. The
  // tab's TabModel dies with the erase, so earlier TabInterface pointers to it are no longer valid
  // by then.
  std::unique_ptr<content::WebContents> closing =
      std::move(tabs_[static_cast<size_t>(index)].contents);
  tabs_.erase(tabs_.begin() + index);
  // With 5 tabs and tab 2 active, removing tab 2 keeps index 2, now the former tab 3. If tab 4 was
  // active and is removed, min(4, 3) picks 3. Removing a tab left of the active one shifts the
  // index down by one.
  if (tabs_.empty())
    active_index_ = kNoTab;
  else if (index < active_index_)
    --active_index_;
  else if (index == active_index_)
    active_index_ = std::min(index, count() - 1);

  TabStripModelChange::Remove remove;
  remove.contents.push_back({closing.get(), index, reason});
  NotifyChanged(TabStripModelChange(std::move(remove)),
                TabStripSelectionChange(old_active, old_active_index, GetActiveWebContents(),
                                        active_index_));
  return closing;
}

// Works from the end, so the tabs still to be closed keep their indexes.
void TabStripModel::CloseAllTabs() {
  while (!empty())
    CloseWebContentsAt(count() - 1, CLOSE_NONE);
}

void TabStripModel::ActivateTabAt(int index) {
  CHECK(ContainsIndex(index));
  // Activating the active tab again sends no notification.
  if (index == active_index_)
    return;
  content::WebContents* old_active = GetActiveWebContents();
  const int old_active_index = active_index_;
  active_index_ = index;
  NotifyChanged(TabStripModelChange(),
                TabStripSelectionChange(old_active, old_active_index, GetActiveWebContents(),
                                        active_index_));
}

void TabStripModel::ActivateTab(int index, TabStripUserGestureDetails user_gesture) {
  // Stored before the activation so that observers can already read it, and stored even when the
  // tab is active already.
  last_user_gesture_ = user_gesture;
  ActivateTabAt(index);
}

split_tabs::SplitTabId TabStripModel::AddToNewSplit(std::vector<int> indices,
                                                    split_tabs::SplitTabVisualData visual_data,
                                                    split_tabs::SplitTabCreatedSource source) {
  // The checks all come before the first change to the strip, so the steps below can count on two
  // different tabs that are in no split.
  CHECK_EQ(indices.size(), 1u) << "a split pairs the active tab with one other";
  // An empty strip has active index -1, so emptiness is tested before the index is used.
  tabs::TabModel* active =
      tabs_.empty() ? nullptr : tabs_[static_cast<size_t>(active_index_)].tab.get();
  CHECK(active) << "a split needs an active tab";
  CHECK(!active->IsSplit()) << "the active tab is in a split already";
  const int index = indices[0];
  CHECK(ContainsIndex(index));
  CHECK_NE(index, active_index_);
  tabs::TabModel* other = tabs_[static_cast<size_t>(index)].tab.get();
  CHECK(!other->IsSplit()) << "the tab is in a split already";

  // The other tab joins the active one on its right, in its pinned range.
  tabs_[static_cast<size_t>(index)].pinned = tabs_[static_cast<size_t>(active_index_)].pinned;
  // The target is an index after the removal. From the left, with active 2 and other 0, taking 0
  // out shifts the active tab to 1, so the other goes to 2. From the right, with active 1 and
  // other 3, the active tab stays and the other goes to 2.
  const int to = index < active_index_ ? active_index_ : active_index_ + 1;
  if (to != index)
    MoveTab(index, to);

  // The split is recorded after the move, so observers hear of the move while neither tab has a
  // split id yet.
  const split_tabs::SplitTabId split_id = split_tabs::SplitTabId::GenerateNew();
  active->set_split(split_id);
  other->set_split(split_id);
  splits_[split_id] = std::make_unique<split_tabs::SplitTabData>(
      split_id, std::vector<tabs::TabInterface*>{active, other}, visual_data, source);

  SplitTabChange change(SplitTabChange::Type::kAdded, split_id);
  for (tabs::TabModel* tab : {active, other}) {
    change.tabs.emplace_back(tab, GetIndexOfWebContents(tab->GetContents()));
  }
  for (TabStripModelObserver& observer : observers_)
    observer.OnSplitTabChanged(change);
  return split_id;
}

const split_tabs::SplitTabData* TabStripModel::GetSplitData(
    split_tabs::SplitTabId split_id) const {
  auto it = splits_.find(split_id);
  return it == splits_.end() ? nullptr : it->second.get();
}

// Tabs are held by pointer, so their addresses, which splits store, stay the same when the vector
// shifts. The active index is found again by contents, since the move may shift it.
void TabStripModel::MoveTab(int from, int to) {
  content::WebContents* active = GetActiveWebContents();
  Tab tab = std::move(tabs_[static_cast<size_t>(from)]);
  content::WebContents* moved = tab.contents.get();
  tabs_.erase(tabs_.begin() + from);
  tabs_.insert(tabs_.begin() + to, std::move(tab));
  active_index_ = GetIndexOfWebContents(active);
  NotifyChanged(TabStripModelChange(TabStripModelChange::Move{moved, from, to}),
                TabStripSelectionChange(active, active_index_, active, active_index_));
}

void TabStripModel::EndSplit(split_tabs::SplitTabId split_id) {
  auto it = splits_.find(split_id);
  if (it == splits_.end())
    return;
  // Taken out of the map before observers are told, so GetSplitData gives null for this id by
  // then, while the local copy still supplies the tabs.
  std::unique_ptr<split_tabs::SplitTabData> data = std::move(it->second);
  splits_.erase(it);
  SplitTabChange change(SplitTabChange::Type::kRemoved, split_id);
  for (tabs::TabInterface* tab : data->ListTabs()) {
    // The cast holds because AddToNewSplit puts only TabModel objects in a split.
    static_cast<tabs::TabModel*>(tab)->set_split(std::nullopt);
    change.tabs.emplace_back(tab, GetIndexOfWebContents(tab->GetContents()));
  }
  for (TabStripModelObserver& observer : observers_)
    observer.OnSplitTabChanged(change);
}

int TabStripModel::SetTabPinned(int index, bool pinned) {
  CHECK(ContainsIndex(index));
  if (tabs_[static_cast<size_t>(index)].pinned == pinned)
    return index;
  // Pinning moves the tab to the end of the pinned range; unpinning to the
  // start of the unpinned range. Either way it is the pinned count, taken
  // without the tab itself.
  content::WebContents* active = GetActiveWebContents();
  // With 2 pinned tabs out of 5, pinning tab 4 puts it at 2. Unpinning tab 0 leaves 1 pinned, so
  // it goes to 1.
  Tab tab = std::move(tabs_[static_cast<size_t>(index)]);
  tabs_.erase(tabs_.begin() + index);
  const int to_index = IndexOfFirstNonPinnedTab();
  tab.pinned = pinned;
  content::WebContents* raw = tab.contents.get();
  tabs_.insert(tabs_.begin() + to_index, std::move(tab));
  active_index_ = GetIndexOfWebContents(active);

  // A tab already at the border changes state without moving, so only the pinned notification is
  // sent.
  if (to_index != index) {
    NotifyChanged(TabStripModelChange(TabStripModelChange::Move{raw, index, to_index}),
                  TabStripSelectionChange(active, active_index_, active, active_index_));
  }
  for (TabStripModelObserver& observer : observers_)
    observer.TabPinnedStateChanged(this, raw, to_index);
  return to_index;
}

void TabStripModel::AddObserver(TabStripModelObserver* observer) {
  observers_.AddObserver(observer);
}

void TabStripModel::RemoveObserver(TabStripModelObserver* observer) {
  observers_.RemoveObserver(observer);
}

void TabStripModel::NotifyChanged(const TabStripModelChange& change,
                                  const TabStripSelectionChange& selection) {
  observers_.Notify([&](TabStripModelObserver* observer) {
    observer->OnTabStripModelChanged(this, change, selection);
  });
}
