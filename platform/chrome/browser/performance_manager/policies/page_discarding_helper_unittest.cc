/*
 * Runs the discarding helper against real browser windows and tabs under a mock clock. Tabs are
 * given a background age by moving their last active time back, or by letting the clock advance,
 * and the returned contents show which tab was chosen. The tests cover what protects a tab, the
 * order across windows, the case with no candidate and the exact time limit. A last test checks
 * the page node from which the helper reads visibility, form input and background time.
 */
#include "chrome/browser/performance_manager/policies/page_discarding_helper.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "chrome/browser/resource_coordinator/lifecycle_unit_state.mojom.h"
#include "chrome/browser/resource_coordinator/tab_lifecycle_unit_external.h"
#include "chrome/browser/resource_coordinator/tab_lifecycle_unit_source.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "components/performance_manager/public/graph/page_node.h"
#include "components/performance_manager/public/performance_manager.h"
#include "content/public/browser/render_process_host.h"
#include "content/public/browser/web_contents.h"

namespace performance_manager::policies {
namespace {

using DiscardReason = PageDiscardingHelper::DiscardReason;

// The order of the members matters: they are destroyed from the last to the first, so the windows
// and their tabs go before the host that the tabs point to, and the host goes before the task
// environment.
class PageDiscardingHelperTest : public testing::Test {
 protected:
  PageDiscardingHelper* helper() {
    return PageDiscardingHelper::GetFromGraph(PerformanceManager::GetGraph());
  }

  // The fixture owns the window, and the returned pointer stays valid until browsers_ is cleared.
  // Growth of the vector moves the owning pointers, not the windows.
  Browser* AddWindow(Browser::Type type = Browser::TYPE_NORMAL) {
    browsers_.push_back(Browser::Create(Browser::CreateParams(type, nullptr, false)));
    return browsers_.back().get();
  }

  // A tab that went to the background |background_for| ago.
  content::WebContents* AddTab(Browser* browser, base::TimeDelta background_for, int add_types = ADD_NONE) {
    auto contents = content::WebContents::Create(content::WebContents::CreateParams(nullptr, &host_));
    // The tab strip takes ownership below, so the raw pointer is kept for later use and for the
    // return value.
    content::WebContents* raw = contents.get();
    browser->tab_strip_model()->InsertWebContentsAt(browser->tab_strip_model()->count(),
                                                    std::move(contents), add_types);
    // A tab added with ADD_ACTIVE is visible, so its age argument has no effect. For a hidden tab
    // this one value serves both the sort order and the minimum background time.
    if (raw->GetVisibility() != content::Visibility::VISIBLE)
      raw->SetLastActiveTimeTicksForTesting(base::TimeTicks::Now() - background_for);
    return raw;
  }

  // With mock time the clock stands still unless a test advances it, which makes limits of a
  // single second exact.
  base::test::TaskEnvironment task_environment_{base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  content::RenderProcessHost host_{nullptr};
  std::vector<std::unique_ptr<Browser>> browsers_;
};

TEST_F(PageDiscardingHelperTest, OneHelperPerGraph) {
  EXPECT_NE(helper(), nullptr);
  EXPECT_EQ(helper(), helper());
  EXPECT_EQ(kNonVisiblePagesUrgentProtectionTime, base::Seconds(600));
  EXPECT_EQ(static_cast<int>(DiscardReason::PROACTIVE), 2);
}

TEST_F(PageDiscardingHelperTest, ProtectedPagesAreNeverDiscarded) {
  struct Case {
    const char* what;
    base::TimeDelta background_for;
    // Null leaves the tab as AddTab made it, in the background and otherwise unprotected.
    void (*prepare)(TabStripModel* model, content::WebContents* tab);
    base::TimeDelta minimum_time_in_background;
    bool discarded;
  } cases[] = {
      {"background for 601 s", base::Seconds(601), nullptr, kNonVisiblePagesUrgentProtectionTime, true},
      {"background for 600 s", base::Seconds(600), nullptr, kNonVisiblePagesUrgentProtectionTime, true},
      {"background for 599 s", base::Seconds(599), nullptr, kNonVisiblePagesUrgentProtectionTime, false},
      {"background for 1 s, protection waived", base::Seconds(1), nullptr, base::TimeDelta(), true},
      {"occluded, not visible", base::Seconds(1),
       [](TabStripModel*, content::WebContents* tab) { tab->WasOccluded(); }, base::TimeDelta(), true},
      {"visible", base::Hours(1),
       [](TabStripModel*, content::WebContents* tab) { tab->WasShown(); }, base::TimeDelta(), false},
      {"audible", base::Hours(1),
       [](TabStripModel*, content::WebContents* tab) { tab->SetIsCurrentlyAudibleForTesting(true); },
       base::TimeDelta(), false},
      {"pinned", base::Hours(1),
       [](TabStripModel* model, content::WebContents* tab) {
         model->SetTabPinned(model->GetIndexOfWebContents(tab), true);
       },
       base::TimeDelta(), false},
      {"unsubmitted form input", base::Hours(1),
       [](TabStripModel*, content::WebContents* tab) { tab->SetHadFormInteractionForTesting(true); },
       base::TimeDelta(), false},
      {"already discarded", base::Hours(1),
       [](TabStripModel*, content::WebContents* tab) { tab->Discard(); }, base::TimeDelta(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Windows of the previous case must go first. Otherwise the tab that survived at 599 seconds
    // would still be there in the next case, where the protection is waived, and would be
    // discarded ahead of the tab under test, which is 1 second old.
    browsers_.clear();
    Browser* browser = AddWindow();
    // The window's active tab is visible and so never a candidate.
    content::WebContents* active = AddTab(browser, base::TimeDelta(), ADD_ACTIVE);
    content::WebContents* tab = AddTab(browser, c.background_for);
    if (c.prepare)
      c.prepare(browser->tab_strip_model(), tab);

    content::WebContents* discarded = helper()->DiscardAPage(DiscardReason::PROACTIVE,
                                                             c.minimum_time_in_background);
    // The tab under test is the sole possible candidate, so a protected one must give null and not
    // some other page.
    EXPECT_EQ(discarded, c.discarded ? tab : nullptr);
    EXPECT_FALSE(active->WasDiscarded());
    auto* unit = resource_coordinator::TabLifecycleUnitSource::GetTabLifecycleUnitExternal(tab);
    if (c.discarded) {
      EXPECT_EQ(unit->GetTabState(), ::mojom::LifecycleUnitState::DISCARDED);
    }
  }
}

// The ages in minutes are d 90, b 50, c 50, e 30 and a 20, which gives the expected order. The tie
// between b and c is exact because the clock does not move between the two AddTab calls; the walk
// reaches b's window first.
TEST_F(PageDiscardingHelperTest, LeastRecentlyUsedGoesFirstAcrossWindows) {
  Browser* first = AddWindow();
  Browser* popup = AddWindow(Browser::TYPE_POPUP);
  Browser* third = AddWindow();
  AddTab(first, base::TimeDelta(), ADD_ACTIVE);
  content::WebContents* a = AddTab(first, base::Minutes(20));
  content::WebContents* b = AddTab(first, base::Minutes(50));
  AddTab(popup, base::TimeDelta(), ADD_ACTIVE);
  content::WebContents* c = AddTab(popup, base::Minutes(50));  // ties with b: later window
  AddTab(third, base::TimeDelta(), ADD_ACTIVE);
  content::WebContents* d = AddTab(third, base::Minutes(90));
  content::WebContents* e = AddTab(third, base::Minutes(30));

  std::vector<content::WebContents*> order;
  // The loop ends because a discarded tab is no longer a candidate in the next call.
  while (content::WebContents* discarded =
             helper()->DiscardAPage(DiscardReason::PROACTIVE, base::TimeDelta())) {
    order.push_back(discarded);
    // There are five background tabs, so a sixth result means that a page came back twice. The
    // assertion then stops a loop that might not end.
    ASSERT_LE(order.size(), 5u);
  }
  EXPECT_EQ(order, (std::vector<content::WebContents*>{d, b, c, e, a}));
}

TEST_F(PageDiscardingHelperTest, NothingToDiscard) {
  // No window exists yet, so the walk finds nothing; below, the one tab present is visible.
  EXPECT_EQ(helper()->DiscardAPage(DiscardReason::PROACTIVE, base::TimeDelta()), nullptr);
  Browser* browser = AddWindow();
  AddTab(browser, base::TimeDelta(), ADD_ACTIVE);
  EXPECT_EQ(helper()->DiscardAPage(DiscardReason::URGENT, base::TimeDelta()), nullptr);
}

TEST_F(PageDiscardingHelperTest, TimeInBackgroundCountsFromWhenTheTabWasLeft) {
  Browser* browser = AddWindow();
  content::WebContents* first = AddTab(browser, base::TimeDelta(), ADD_ACTIVE);
  AddTab(browser, base::TimeDelta(), ADD_ACTIVE);  // |first| goes to the background now
  // Both calls below use the default minimum of 600 seconds. At 599 the tab is still protected,
  // and one more second reaches the limit, where the protection ends.
  task_environment_.FastForwardBy(base::Seconds(599));
  EXPECT_EQ(helper()->DiscardAPage(DiscardReason::PROACTIVE), nullptr);
  task_environment_.FastForwardBy(base::Seconds(1));
  EXPECT_EQ(helper()->DiscardAPage(DiscardReason::PROACTIVE), first);
}

// Uses its own contents, outside any window, to show that the node reports their current state and
// not a copy taken at lookup.
TEST(PageNodeTest, ReadsThroughToItsContents) {
  base::test::TaskEnvironment task_environment{base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  content::RenderProcessHost host(nullptr);
  auto contents = content::WebContents::Create(content::WebContents::CreateParams(nullptr, &host));
  base::WeakPtr<PageNode> page = PerformanceManager::GetPrimaryPageNodeForWebContents(contents.get());
  ASSERT_TRUE(page);
  // A second lookup must give the same node, not a new one for the same contents.
  EXPECT_EQ(page.get(), PerformanceManager::GetPrimaryPageNodeForWebContents(contents.get()).get());
  EXPECT_TRUE(page->IsVisible());
  contents->WasOccluded();
  // The count starts at the change to occluded just above, so 30 seconds on the clock must read as
  // exactly 30 seconds.
  task_environment.FastForwardBy(base::Seconds(30));
  EXPECT_FALSE(page->IsVisible());
  EXPECT_EQ(page->GetTimeSinceLastVisibilityChange(), base::Seconds(30));
  contents->SetHadFormInteractionForTesting(true);
  EXPECT_TRUE(page->HadFormInteraction());
  EXPECT_EQ(page->GetWebContents().get(), contents.get());
  // The weak pointer is the sole handle held here, so it must turn null once the contents are
  // destroyed.
  contents.reset();
  EXPECT_FALSE(page) << "the node goes with its contents";
}

}  // namespace
}  // namespace performance_manager::policies
