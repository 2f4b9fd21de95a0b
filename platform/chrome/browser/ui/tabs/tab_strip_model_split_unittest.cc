/*
 * Tests splits in the tab strip: where the second tab lands, what both tabs and the split record
 * say, what observers hear, and how a split ends. The fixture numbers tabs in the order they were
 * added and finds their current index by contents, so a test can follow a tab after it moves. Two
 * further tests cover tab lookup and the stored user gesture.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/time/time.h"
#include "chrome/browser/ui/tabs/public/tab_interface.h"
#include "chrome/browser/ui/tabs/split_tab_data.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/tabs/tab_strip_model_observer.h"
#include "content/public/browser/render_process_host.h"
#include "content/public/browser/web_contents.h"

namespace {

// Writes each split change as a word and the tab indexes in the order reported, such as "added 1
// 2", so that order is tested too.
class SplitRecorder : public TabStripModelObserver {
 public:
  void OnSplitTabChanged(const SplitTabChange& change) override {
    std::string event = change.type == SplitTabChange::Type::kAdded ? "added" : "removed";
    for (const auto& [tab, index] : change.tabs)
      event += " " + std::to_string(index);
    events.push_back(event);
  }
  std::vector<std::string> events;
};

class TabStripModelSplitTest : public testing::Test {
 protected:
  // Adds |count| tabs and makes |active| the active one.
  void AddTabs(int count, int active) {
    // Tabs are added in the background, yet the first one becomes active since the strip was
    // empty. The call after the loop then picks the wanted tab.
    for (int i = 0; i < count; ++i) {
      auto contents =
          content::WebContents::Create(content::WebContents::CreateParams(nullptr, &host_));
      // The position in this list is the tab's number for the rest of the test, whatever its index
      // in the strip becomes.
      contents_.push_back(contents.get());
      model_.AppendWebContents(std::move(contents), false);
    }
    model_.ActivateTabAt(active);
  }
  int IndexOf(int n) { return model_.GetIndexOfWebContents(contents_[static_cast<size_t>(n)]); }
  tabs::TabInterface* TabOf(int n) { return model_.GetTabAtIndex(IndexOf(n)); }

  // Declared before the model so that it is destroyed after it: the model closes its tabs, whose
  // contents were created with this host, in its destructor.
  content::RenderProcessHost host_{nullptr};
  TabStripModel model_{nullptr};
  std::vector<content::WebContents*> contents_;
};

TEST_F(TabStripModelSplitTest, TabsKnowTheirContents) {
  AddTabs(3, 1);
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(model_.GetTabAtIndex(i), nullptr);
    EXPECT_EQ(model_.GetTabAtIndex(i)->GetContents(), model_.GetWebContentsAt(i));
    EXPECT_FALSE(model_.GetTabAtIndex(i)->IsSplit());
  }
  EXPECT_EQ(model_.GetActiveTab(), model_.GetTabAtIndex(1));
  // Indexes 3 and -1 lie just outside the valid range of 0 to 2.
  EXPECT_EQ(model_.GetTabAtIndex(3), nullptr);
  EXPECT_EQ(model_.GetTabAtIndex(-1), nullptr);
  TabStripModel empty(nullptr);
  EXPECT_EQ(empty.GetActiveTab(), nullptr);
}

TEST_F(TabStripModelSplitTest, TheOtherTabJoinsTheActiveOneOnItsRight) {
  struct Case {
    int tabs;
    int active;
    int other;
    // Tab numbers in strip order after the split.
    std::vector<int> order;
  } cases[] = {
      {4, 1, 3, {0, 1, 3, 2}},  // from the right
      {4, 2, 0, {1, 2, 0, 3}},  // from the left
      {3, 0, 1, {0, 1, 2}},     // already beside it
      {3, 2, 0, {1, 2, 0}},     // the active tab is last
  };
  // For the second case, taking tab 0 out leaves 1, 2, 3, and putting it back at index 2 gives 1,
  // 2, 0, 3.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.active << " with " << c.other);
    // Emptied along with the strip so that tab numbers start from 0 again in each case.
    contents_.clear();
    model_.CloseAllTabs();
    AddTabs(c.tabs, c.active);
    SplitRecorder recorder;
    model_.AddObserver(&recorder);
    tabs::TabInterface* active = TabOf(c.active);
    tabs::TabInterface* other = TabOf(c.other);
    const split_tabs::SplitTabId id = model_.AddToNewSplit(
        {IndexOf(c.other)},
        split_tabs::SplitTabVisualData(split_tabs::SplitTabLayout::kHorizontal, 0.3),
        split_tabs::SplitTabCreatedSource::kTabContextMenu);
    // The recorder is local to the loop body, so it must leave the observer list before it is
    // destroyed.
    model_.RemoveObserver(&recorder);

    // Turns the strip back into tab numbers by matching each contents with the list kept by the
    // fixture.
    std::vector<int> order;
    for (int i = 0; i < model_.count(); ++i) {
      for (size_t n = 0; n < contents_.size(); ++n) {
        if (model_.GetWebContentsAt(i) == contents_[n])
          order.push_back(static_cast<int>(n));
      }
    }
    EXPECT_EQ(order, c.order);
    // The active tab stays active.
    EXPECT_EQ(model_.GetActiveTab(), active);
    EXPECT_TRUE(active->IsSplit());
    EXPECT_TRUE(other->IsSplit());
    EXPECT_EQ(active->GetSplit(), id);
    EXPECT_EQ(other->GetSplit(), id);
    const split_tabs::SplitTabData* data = model_.GetSplitData(id);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->ListTabs(), (std::vector<tabs::TabInterface*>{active, other}));
    EXPECT_EQ(data->visual_data().split_layout(), split_tabs::SplitTabLayout::kHorizontal);
    EXPECT_DOUBLE_EQ(data->visual_data().split_ratio(), 0.3);
    EXPECT_EQ(data->source(), split_tabs::SplitTabCreatedSource::kTabContextMenu);
    // The active tab is reported first, with indexes taken after the move. Both the first and the
    // second case therefore give "added 1 2".
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"added " + std::to_string(IndexOf(c.active)) + " " +
                                        std::to_string(IndexOf(c.other))}));
  }
}

TEST_F(TabStripModelSplitTest, ClosingEitherTabEndsTheSplit) {
  // Tab 0 is the active half and tab 1 its partner, so both ways of losing a tab are covered.
  for (int closing : {0, 1}) {
    SCOPED_TRACE(closing);
    contents_.clear();
    model_.CloseAllTabs();
    AddTabs(3, 0);
    const split_tabs::SplitTabId id =
        model_.AddToNewSplit({1}, split_tabs::SplitTabVisualData(),
                             split_tabs::SplitTabCreatedSource::kToolbarButton);
    // Added after the split was made, so the only event expected is its end.
    SplitRecorder recorder;
    model_.AddObserver(&recorder);
    model_.CloseWebContentsAt(closing, CLOSE_NONE);
    model_.RemoveObserver(&recorder);
    EXPECT_EQ(model_.GetSplitData(id), nullptr);
    for (int i = 0; i < model_.count(); ++i)
      EXPECT_FALSE(model_.GetTabAtIndex(i)->IsSplit());
    // Both indexes are reported whichever tab is closed, because the split ends while the closing
    // tab is still in the strip.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"removed 0 1"}));
    // The tab left over can join a new split.
    model_.ActivateTabAt(0);
    // Two tabs are left, the former partner at 0 and the tab that was never split at 1. This fails
    // if the old split id was not cleared.
    model_.AddToNewSplit({1}, split_tabs::SplitTabVisualData(),
                         split_tabs::SplitTabCreatedSource::kToolbarButton);
    EXPECT_TRUE(model_.GetTabAtIndex(0)->IsSplit());
  }
}

TEST_F(TabStripModelSplitTest, ActivateTabTellsHowTheUserAsked) {
  AddTabs(3, 0);
  // AddTabs activates through ActivateTabAt, which stores no gesture.
  EXPECT_FALSE(model_.last_user_gesture_for_testing());
  const base::TimeTicks when = base::TimeTicks::Now();
  model_.ActivateTab(2, TabStripUserGestureDetails(
                            TabStripUserGestureDetails::GestureType::kNone, when));
  EXPECT_EQ(model_.active_index(), 2);
  ASSERT_TRUE(model_.last_user_gesture_for_testing());
  EXPECT_EQ(model_.last_user_gesture_for_testing()->type,
            TabStripUserGestureDetails::GestureType::kNone);
  // Fixes the number behind the name, so reordering the enum in a way that shifts it fails here.
  EXPECT_EQ(static_cast<int>(model_.last_user_gesture_for_testing()->type), 6);
  EXPECT_EQ(model_.last_user_gesture_for_testing()->time_stamp, when);
}

TEST_F(TabStripModelSplitTest, ASplitPairsTabsThatAreInNone) {
  // Tab 2 is free, so the first attempt can fail only because of the active tab. EXPECT_DEATH runs
  // the call in a child process, which leaves this model as it was.
  AddTabs(3, 0);
  model_.AddToNewSplit({1}, split_tabs::SplitTabVisualData(),
                       split_tabs::SplitTabCreatedSource::kToolbarButton);
  // The active tab is in a split already.
  EXPECT_DEATH(model_.AddToNewSplit({2}, split_tabs::SplitTabVisualData(),
                                    split_tabs::SplitTabCreatedSource::kToolbarButton),
               "split already");
  // The active tab cannot pair with itself.
  model_.ActivateTabAt(2);
  // Tab 2 is active and in no split, so the earlier checks pass and the comparison with the active
  // index is what stops the call.
  EXPECT_DEATH(model_.AddToNewSplit({2}, split_tabs::SplitTabVisualData(),
                                    split_tabs::SplitTabCreatedSource::kToolbarButton),
               "");
}

}  // namespace
