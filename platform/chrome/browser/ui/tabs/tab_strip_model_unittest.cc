/*
 * Drives TabStripModel through its public calls and checks where inserted tabs land, which tab is
 * active after a close or a move, what observers are told, and which of a window's contents are
 * visible. The fixture makes each WebContents, gives ownership to the model and keeps the raw
 * pointer in creation order, so the number in a strip's text tells when that tab was made.
 * Comparing the text checks position, pinning and the active tab together. The observer test
 * compares a log of strings instead, one for each notification.
 */
#include "chrome/browser/ui/tabs/tab_strip_model.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/tab_strip_model_observer.h"
#include "content/public/browser/render_process_host.h"
#include "content/public/browser/web_contents.h"

namespace {

class TabStripModelTest : public testing::Test {
 protected:
  std::unique_ptr<content::WebContents> MakeContents() {
    return content::WebContents::Create(content::WebContents::CreateParams(nullptr, &host_));
  }
  // The strip as text: "p" for a pinned tab, "t" otherwise, the active one
  // in capitals, each followed by its number from |contents_|.
  std::string Describe(const TabStripModel& model) {
    // A tab whose contents are not in |contents_| gets its letter without a number. With contents
    // 2 pinned at index 0 and contents 0 active at index 1 the result is "p2 T0".
    std::string out;
    for (int i = 0; i < model.count(); ++i) {
      char c = model.IsTabPinned(i) ? 'p' : 't';
      // Taking away 'a' and adding 'A' keeps the letter's place in the alphabet, so 't' becomes
      // 'T' and 'p' becomes 'P'.
      if (i == model.active_index())
        c = static_cast<char>(c - 'a' + 'A');
      out += c;
      for (size_t n = 0; n < contents_.size(); ++n) {
        if (contents_[n] == model.GetWebContentsAt(i))
          out += std::to_string(n);
      }
      if (i + 1 < model.count())
        out += ' ';
    }
    return out;
  }
  content::WebContents* Add(TabStripModel& model, int index, int add_types) {
    auto contents = MakeContents();
    // The raw pointer is recorded before the move, which leaves |contents| null.
    contents_.push_back(contents.get());
    model.InsertWebContentsAt(index, std::move(contents), add_types);
    return contents_.back();
  }

  // Every contents made here is given this host. As a fixture member it outlives the models and
  // contents that are local to a test body.
  content::RenderProcessHost host_{nullptr};
  // Not owned. An entry stays when its tab is closed, so after that it serves for comparing
  // addresses only and must not be dereferenced.
  std::vector<content::WebContents*> contents_;
};

TEST_F(TabStripModelTest, PinnedTabsStayAtTheLowestIndexes) {
  struct Step {
    int index;
    int add_types;
    const char* after;
  } steps[] = {
      {0, ADD_NONE, "T0"},  // the first tab is active
      {1, ADD_NONE, "T0 t1"},
      {5, ADD_PINNED, "p2 T0 t1"},  // pinned goes to the end of the pinned range
      {0, ADD_NONE, "p2 t3 T0 t1"},  // unpinned goes no lower than the pinned range
      {1, ADD_PINNED | ADD_ACTIVE, "p2 P4 t3 t0 t1"},
      {0, ADD_PINNED, "p5 p2 P4 t3 t0 t1"},
      {-1, ADD_NONE, "p5 p2 P4 t3 t0 t1 t6"},  // out of range: the end
      {4, ADD_FORCE_INDEX | ADD_ACTIVE, "p5 p2 p4 t3 T7 t0 t1 t6"},
  };
  TabStripModel model(nullptr);
  // One model runs through all the rows, so each expected text builds on the row before. Add()
  // numbers by creation, so the row at position n, counted from 0, inserts tab n.
  for (const Step& step : steps) {
    Add(model, step.index, step.add_types);
    EXPECT_EQ(Describe(model), step.after);
  }
  // The last row leaves "p5 p2 p4 t3 T7 t0 t1 t6": three pinned tabs put the first unpinned one at
  // 3, and tab 0 stands at 5. Indexes 8 and -1 lie just outside the valid 0 to 7 and give null.
  EXPECT_EQ(model.count(), 8);
  EXPECT_EQ(model.IndexOfFirstNonPinnedTab(), 3);
  EXPECT_EQ(model.GetIndexOfWebContents(contents_[0]), 5);
  EXPECT_EQ(model.GetActiveWebContents(), contents_[7]);
  EXPECT_EQ(model.GetWebContentsAt(8), nullptr);
  EXPECT_EQ(model.GetWebContentsAt(-1), nullptr);
  auto stray = MakeContents();
  EXPECT_EQ(model.GetIndexOfWebContents(stray.get()), TabStripModel::kNoTab);
}

TEST_F(TabStripModelTest, ClosingMovesTheActiveTab) {
  struct Case {
    int active;
    int close;
    const char* after;
  } cases[] = {
      {1, 1, "t0 T2 t3"},  // the tab that took its place
      {3, 3, "t0 t1 T2"},  // at the end: the one before
      {2, 0, "t1 T2 t3"},  // another tab: the active one stays
      {0, 3, "T0 t1 t2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    // Each case starts from a new model, so the old pointers are dropped and the numbering begins
    // at 0 again.
    contents_.clear();
    TabStripModel model(nullptr);
    for (int i = 0; i < 4; ++i)
      Add(model, i, ADD_NONE);
    model.ActivateTabAt(c.active);
    model.CloseWebContentsAt(c.close, CLOSE_USER_GESTURE);
    // In the case {2, 0} the active index falls from 2 to 1 because the tabs shift left, yet tab 2
    // is still the active one.
    EXPECT_EQ(Describe(model), c.after);
  }
  // Closing the only tab leaves no neighbour to activate, so the active index becomes kNoTab.
  TabStripModel model(nullptr);
  Add(model, 0, ADD_NONE);
  model.CloseWebContentsAt(0, CLOSE_NONE);
  EXPECT_TRUE(model.empty());
  EXPECT_EQ(model.active_index(), TabStripModel::kNoTab);
  EXPECT_EQ(model.GetActiveWebContents(), nullptr);
}

TEST_F(TabStripModelTest, PinningMovesTheTabToTheBoundary) {
  TabStripModel model(nullptr);
  for (int i = 0; i < 4; ++i)
    Add(model, i, i == 0 ? ADD_PINNED : ADD_NONE);
  model.ActivateTabAt(2);
  EXPECT_EQ(Describe(model), "p0 t1 T2 t3");
  // SetTabPinned() returns the tab's new index. With p0 alone pinned, the tab from index 3 lands
  // at 1, the end of the pinned range.
  EXPECT_EQ(model.SetTabPinned(3, true), 1);
  EXPECT_EQ(Describe(model), "p0 p3 t1 T2");
  // Unpinning goes to the first place after the tabs still pinned: p3 remains, so tab 0 lands at
  // 1.
  EXPECT_EQ(model.SetTabPinned(0, false), 1);
  EXPECT_EQ(Describe(model), "p3 t0 t1 T2");
  EXPECT_EQ(model.SetTabPinned(0, true), 0) << "already pinned";
  // The active tab stays active wherever it moves.
  EXPECT_EQ(model.SetTabPinned(3, true), 1);
  EXPECT_EQ(Describe(model), "p3 P2 t0 t1");
}

// Turns each notification into one string and checks, inside the callback, that the model already
// reflects the change: an inserted tab can be found at its index and a removed one can't be found.
class RecordingObserver : public TabStripModelObserver {
 public:
  void OnTabStripModelChanged(TabStripModel* model,
                              const TabStripModelChange& change,
                              const TabStripSelectionChange& selection) override {
    std::string event;
    switch (change.type()) {
      case TabStripModelChange::kInserted:
        // Reading only the first entry is enough here, since each call in the test inserts or
        // removes a single tab.
        event = "insert@" + std::to_string(change.GetInsert()->contents[0].index);
        EXPECT_EQ(model->GetWebContentsAt(change.GetInsert()->contents[0].index),
                  change.GetInsert()->contents[0].contents);
        break;
      case TabStripModelChange::kRemoved: {
        const auto& removed = change.GetRemove()->contents[0];
        event = "remove@" + std::to_string(removed.index) +
                (removed.remove_reason == TabRemovedReason::kDeleted ? "(deleted)" : "(detached)");
        EXPECT_EQ(model->GetIndexOfWebContents(removed.contents), TabStripModel::kNoTab);
        // Still alive while observers hear of it.
        EXPECT_NE(removed.contents->GetPrimaryMainFrame(), nullptr);
        break;
      }
      case TabStripModelChange::kMoved:
        event = "move " + std::to_string(change.GetMove()->from_index) + "->" +
                std::to_string(change.GetMove()->to_index);
        break;
      case TabStripModelChange::kSelectionOnly:
        event = "select";
        break;
    }
    // The suffix follows a change of the active tab, not of its index. A move that carries the
    // active tab from 2 to 0 adds nothing, while removing the active tab at 0 gives "active 0->0"
    // as another tab takes its place.
    if (selection.active_tab_changed())
      event += " active " + std::to_string(selection.old_index) + "->" +
               std::to_string(selection.new_index);
    events.push_back(event);
  }
  std::vector<std::string> events;
};

TEST_F(TabStripModelTest, ObserversHearOfEveryChange) {
  TabStripModel model(nullptr);
  RecordingObserver observer;
  model.AddObserver(&observer);
  Add(model, 0, ADD_NONE);
  Add(model, 1, ADD_ACTIVE);
  Add(model, 2, ADD_NONE);
  model.ActivateTabAt(2);
  // Activating the tab that is already active sends no notification, so the log holds one "select"
  // for the two calls.
  model.ActivateTabAt(2);
  model.SetTabPinned(2, true);
  // Detaching hands ownership back to the caller. Holding the result keeps the contents alive for
  // the comparison with |contents_| at the end.
  std::unique_ptr<content::WebContents> detached = model.DetachWebContentsAtForInsertion(0);
  model.CloseWebContentsAt(1, CLOSE_NONE);
  // |observer| is declared after |model| and so is destroyed first; it has to be unregistered
  // before that.
  model.RemoveObserver(&observer);
  EXPECT_EQ(observer.events, (std::vector<std::string>{
                                 "insert@0 active -1->0",
                                 "insert@1 active 0->1",
                                 "insert@2",
                                 "select active 1->2",
                                 "move 2->0",
                                 "remove@0(detached) active 0->0",
                                 "remove@1(deleted)",
                             }));
  EXPECT_EQ(detached.get(), contents_[2]);
  EXPECT_EQ(model.count(), 1);
}

TEST_F(TabStripModelTest, WindowShowsItsActiveTabOnly) {
  // The strip belongs to a Browser here, unlike the bare models of the other tests, because
  // visibility is checked as a window's tabs show it.
  auto browser = Browser::Create(Browser::CreateParams(nullptr, false));
  TabStripModel& model = *browser->tab_strip_model();
  content::WebContents* first = Add(model, 0, ADD_NONE);
  content::WebContents* second = Add(model, 1, ADD_NONE);
  EXPECT_EQ(first->GetVisibility(), content::Visibility::VISIBLE);
  EXPECT_EQ(second->GetVisibility(), content::Visibility::HIDDEN);

  content::WebContents* third = Add(model, 2, ADD_ACTIVE);
  EXPECT_EQ(first->GetVisibility(), content::Visibility::HIDDEN);
  EXPECT_EQ(third->GetVisibility(), content::Visibility::VISIBLE);

  // The closed tab was active and last, so the one before it takes over. That is |second|,
  // although |first| was the tab active before |third|.
  model.CloseWebContentsAt(2, CLOSE_NONE);
  EXPECT_EQ(second->GetVisibility(), content::Visibility::VISIBLE);
  EXPECT_EQ(first->GetVisibility(), content::Visibility::HIDDEN);
}

}  // namespace
