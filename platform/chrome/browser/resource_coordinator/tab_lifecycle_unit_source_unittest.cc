/*
 * Tests the units handed out by TabLifecycleUnitSource, using a window and renderer host made
 * afresh for each test. Tabs are added through the real tab strip, so units appear by way of the
 * source's observers or its first-use scan, and the tests then fetch them with the static getters.
 * Covered are the enum values, which contents have units, what a discard does to page and process,
 * when it is refused, and a move between windows.
 */
#include "chrome/browser/resource_coordinator/tab_lifecycle_unit_source.h"

#include <errno.h>
#include <signal.h>

#include <memory>

#include <gtest/gtest.h>

#include "chrome/browser/resource_coordinator/lifecycle_unit.h"
#include "chrome/browser/resource_coordinator/lifecycle_unit_state.mojom.h"
#include "chrome/browser/resource_coordinator/tab_lifecycle_unit_external.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/render_process_host.h"
#include "content/public/browser/web_contents.h"

namespace resource_coordinator {
namespace {

using ::mojom::LifecycleUnitDiscardReason;
using ::mojom::LifecycleUnitState;

class TabLifecycleUnitSourceTest : public testing::Test {
 protected:
  // Each contents made here shares host_, so several tabs depend on one renderer process.
  std::unique_ptr<content::WebContents> MakeContents() {
    return content::WebContents::Create(content::WebContents::CreateParams(nullptr, &host_));
  }
  content::WebContents* AddTab(bool foreground = false) {
    auto contents = MakeContents();
    content::WebContents* raw = contents.get();
    browser_->tab_strip_model()->AppendWebContents(std::move(contents), foreground);
    return raw;
  }

  // Declared before browser_ and therefore destroyed after it: the tabs in the window still refer
  // to this host while they are torn down.
  content::RenderProcessHost host_{nullptr};
  std::unique_ptr<Browser> browser_ = Browser::Create(Browser::CreateParams(nullptr, false));
};

// The values are pinned because a reordered enum would still compile while changing the numbers.
TEST_F(TabLifecycleUnitSourceTest, NumbersAreThePlatforms) {
  EXPECT_EQ(static_cast<int>(LifecycleUnitState::ACTIVE), 0);
  EXPECT_EQ(static_cast<int>(LifecycleUnitState::FROZEN), 3);
  EXPECT_EQ(static_cast<int>(LifecycleUnitState::DISCARDED), 5);
  EXPECT_EQ(static_cast<int>(LifecycleUnitDiscardReason::EXTERNAL), 0);
  EXPECT_EQ(static_cast<int>(LifecycleUnitDiscardReason::URGENT), 1);
  EXPECT_EQ(static_cast<int>(LifecycleUnitDiscardReason::PROACTIVE), 2);
  EXPECT_EQ(static_cast<int>(LifecycleUnitDiscardReason::SUGGESTED), 3);
  EXPECT_EQ(static_cast<int>(LifecycleUnitDiscardReason::FROZEN_WITH_GROWING_MEMORY), 4);
}

TEST_F(TabLifecycleUnitSourceTest, TabsHaveUnitsOtherContentsNone) {
  content::WebContents* tab = AddTab();
  auto not_a_tab = MakeContents();
  TabLifecycleUnitExternal* unit = TabLifecycleUnitSource::GetTabLifecycleUnitExternal(tab);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->GetWebContents(), tab);
  EXPECT_EQ(unit->GetTabState(), LifecycleUnitState::ACTIVE);
  EXPECT_EQ(TabLifecycleUnitSource::GetLifecycleUnit(tab)->GetState(), LifecycleUnitState::ACTIVE);
  // The same getter must give null both for a contents that never entered a strip and for a null
  // argument.
  EXPECT_EQ(TabLifecycleUnitSource::GetTabLifecycleUnitExternal(not_a_tab.get()), nullptr);
  EXPECT_EQ(TabLifecycleUnitSource::GetTabLifecycleUnitExternal(nullptr), nullptr);
}

TEST_F(TabLifecycleUnitSourceTest, DiscardTakesThePageAndItsRenderer) {
  // Gives the host a process id without launching anything, so that readiness can be checked.
  host_.SetProcessForTesting(7001);
  AddTab(/*foreground=*/true);
  content::WebContents* background = AddTab();
  TabLifecycleUnitExternal* unit = TabLifecycleUnitSource::GetTabLifecycleUnitExternal(background);
  ASSERT_NE(unit, nullptr);

  EXPECT_TRUE(unit->DiscardTab(LifecycleUnitDiscardReason::EXTERNAL, 0));
  EXPECT_EQ(unit->GetTabState(), LifecycleUnitState::DISCARDED);
  EXPECT_TRUE(unit->IsDiscarded());
  EXPECT_EQ(unit->GetDiscardCount(), 1);
  EXPECT_TRUE(background->WasDiscarded());
  // The foreground tab was appended first, at index 0, which puts the background tab at index 1.
  EXPECT_EQ(browser_->tab_strip_model()->GetWebContentsAt(1), background)
      << "the tab keeps its place";
  EXPECT_TRUE(host_.IsReady()) << "the other tab still uses the renderer";

  content::WebContents* foreground = browser_->tab_strip_model()->GetWebContentsAt(0);
  // This goes through the other interface and leaves the estimate at its default. It discards the
  // last page using the host, so this time the renderer goes too.
  EXPECT_TRUE(TabLifecycleUnitSource::GetLifecycleUnit(foreground)->Discard(
      LifecycleUnitDiscardReason::URGENT));
  EXPECT_FALSE(host_.IsReady());
  EXPECT_EQ(host_.GetProcess().Pid(), 0);
}

TEST_F(TabLifecycleUnitSourceTest, DiscardEndsARealRenderer) {
  // A long sleep serves as the renderer: it must still be running when the discard comes, so that
  // its end can only be due to the discard.
  base::CommandLine command_line(base::FilePath("/bin/sleep"));
  command_line.AppendArg("1000");
  ASSERT_TRUE(host_.Init(command_line));
  const base::ProcessId pid = host_.GetProcess().Pid();
  content::WebContents* tab = AddTab();
  // Signal 0 delivers nothing and only checks that the process exists.
  ASSERT_EQ(kill(pid, 0), 0);
  ASSERT_TRUE(TabLifecycleUnitSource::GetTabLifecycleUnitExternal(tab)->DiscardTab(
      LifecycleUnitDiscardReason::EXTERNAL, 0));
  // ESRCH means the process id is gone altogether. A child that had exited but was not yet reaped
  // would still be found, so this also proves that the discard waited for it.
  EXPECT_EQ(kill(pid, 0), -1);
  EXPECT_EQ(errno, ESRCH);
}

// Each case puts a new tab into one state that Discard refuses, then checks that the request fails
// without being counted.
TEST_F(TabLifecycleUnitSourceTest, RefusesWhatCannotBeDiscarded) {
  struct Case {
    const char* what;
    void (*prepare)(TabStripModel* model, content::WebContents* tab,
                    std::unique_ptr<content::WebContents>* detached);
  } cases[] = {
      {"already discarded by its unit",
       [](TabStripModel* model, content::WebContents* tab, std::unique_ptr<content::WebContents>*) {
         // An ASSERT inside a lambda returns from the lambda only, so the loop below would still
         // carry on after a failure here.
         ASSERT_TRUE(TabLifecycleUnitSource::GetTabLifecycleUnitExternal(tab)->DiscardTab(
             LifecycleUnitDiscardReason::PROACTIVE, 0));
       }},
      {"page already discarded otherwise",
       [](TabStripModel* model, content::WebContents* tab, std::unique_ptr<content::WebContents>*) {
         // Bypasses the unit, whose own state is still ACTIVE; the refusal then has to come from
         // asking the contents.
         tab->Discard();
       }},
      {"outside any tab strip",
       [](TabStripModel* model, content::WebContents* tab,
          std::unique_ptr<content::WebContents>* detached) {
         *detached = model->DetachWebContentsAtForInsertion(model->GetIndexOfWebContents(tab));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    content::WebContents* tab = AddTab();
    // Owns the contents in the detached case until the iteration ends; without it tab would dangle
    // before the checks.
    std::unique_ptr<content::WebContents> detached;
    c.prepare(browser_->tab_strip_model(), tab, &detached);
    TabLifecycleUnitExternal* unit = TabLifecycleUnitSource::GetTabLifecycleUnitExternal(tab);
    ASSERT_NE(unit, nullptr);
    // Already 1 in the first case, where the unit did the discard, and 0 in the other two, so the
    // check compares against this instead of a fixed number.
    const int discards_before = unit->GetDiscardCount();
    EXPECT_FALSE(unit->DiscardTab(LifecycleUnitDiscardReason::EXTERNAL, 0));
    EXPECT_EQ(unit->GetDiscardCount(), discards_before);
  }
}

TEST_F(TabLifecycleUnitSourceTest, DetachedTabKeepsItsUnitInItsNewWindow) {
  content::WebContents* tab = AddTab();
  TabLifecycleUnitExternal* unit = TabLifecycleUnitSource::GetTabLifecycleUnitExternal(tab);
  std::unique_ptr<content::WebContents> detached =
      browser_->tab_strip_model()->DetachWebContentsAtForInsertion(0);
  auto other = Browser::Create(Browser::CreateParams(nullptr, false));
  other->tab_strip_model()->AppendWebContents(std::move(detached), false);
  // Pointer equality shows that the second window reused the unit instead of making another.
  EXPECT_EQ(TabLifecycleUnitSource::GetTabLifecycleUnitExternal(tab), unit);
  // Succeeds only because the insertion gave the unit a strip again after the detach had cleared
  // it.
  EXPECT_TRUE(unit->DiscardTab(LifecycleUnitDiscardReason::EXTERNAL, 0));
}

}  // namespace
}  // namespace resource_coordinator
