/*
 * Tests contents against a single host whose process is at most a pid set by the test, so nothing
 * is launched. Time is mocked and moves only when a test forwards it, which lets the last active
 * time be compared exactly. The cases cover the frame's tie to its host, the rules for visibility
 * and time, the hidden start and discarding.
 */
#include "content/public/browser/web_contents.h"

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/render_process_host.h"

namespace content {
namespace {

class WebContentsTest : public testing::Test {
 protected:
  std::unique_ptr<WebContents> MakeContents(bool initially_hidden = false) {
    WebContents::CreateParams params(nullptr, &host_);
    params.initially_hidden = initially_hidden;
    return WebContents::Create(params);
  }

  base::test::TaskEnvironment task_environment_{base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  // Shared by the contents of a test, which are locals of the test body and so are gone before
  // this host's destructor checks for bound frames.
  RenderProcessHost host_{nullptr};
};

TEST_F(WebContentsTest, PrimaryMainFrameLivesInItsRenderer) {
  host_.SetProcessForTesting(6001);
  auto contents = MakeContents();
  ASSERT_NE(contents->GetPrimaryMainFrame(), nullptr);
  EXPECT_EQ(contents->GetPrimaryMainFrame()->GetProcess(), &host_);
  EXPECT_EQ(contents->GetPrimaryMainFrame()->GetProcess()->GetProcess().Pid(), 6001);
  EXPECT_TRUE(contents->GetPrimaryMainFrame()->IsRenderFrameLive());
}

TEST_F(WebContentsTest, VisibilityAndTheTimeItWasLastInFront) {
  // Mock time stands still until it is forwarded, so the contents made next gets exactly this
  // time.
  const base::TimeTicks created = base::TimeTicks::Now();
  auto contents = MakeContents();
  EXPECT_EQ(contents->GetVisibility(), Visibility::VISIBLE);
  EXPECT_EQ(contents->GetLastActiveTimeTicks(), created);

  struct Step {
    void (WebContents::*change)();
    Visibility visibility;
    // The expected stamp, not the time of the step: step i runs at i + 1 seconds, so the second
    // and third run at 2 and 3 s but still expect 1.
    int last_active_second;  // since creation
  } steps[] = {
      {&WebContents::WasHidden, Visibility::HIDDEN, 1},
      // Still in the background: the time it went there stays.
      {&WebContents::WasOccluded, Visibility::OCCLUDED, 1},
      {&WebContents::WasHidden, Visibility::HIDDEN, 1},
      {&WebContents::WasShown, Visibility::VISIBLE, 4},
      {&WebContents::WasShown, Visibility::VISIBLE, 4},
      {&WebContents::WasOccluded, Visibility::OCCLUDED, 6},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    // Forwarding before each change gives every step its own second, so a stamp renewed by mistake
    // would show: the repeated WasShown() runs at 5 s and must leave 4.
    task_environment_.FastForwardBy(base::Seconds(1));
    (contents.get()->*steps[i].change)();
    EXPECT_EQ(contents->GetVisibility(), steps[i].visibility);
    EXPECT_EQ(contents->GetLastActiveTimeTicks(),
              created + base::Seconds(steps[i].last_active_second));
  }
  // Pins the numeric values, so reordering the enum fails here.
  EXPECT_EQ(static_cast<int>(Visibility::HIDDEN), 0);
  EXPECT_EQ(static_cast<int>(Visibility::OCCLUDED), 1);
  EXPECT_EQ(static_cast<int>(Visibility::VISIBLE), 2);
}

TEST_F(WebContentsTest, BackgroundContentsStartsHidden) {
  EXPECT_EQ(MakeContents(/*initially_hidden=*/true)->GetVisibility(), Visibility::HIDDEN);
}

TEST_F(WebContentsTest, DiscardDropsThePageButKeepsTheContents) {
  // Gives the host a connected process, so that IsReady() being false below is the work of the
  // discard.
  host_.SetProcessForTesting(6002);
  auto contents = MakeContents(/*initially_hidden=*/true);
  contents->SetIsCurrentlyAudibleForTesting(true);
  contents->SetHadFormInteractionForTesting(true);
  EXPECT_TRUE(contents->IsCurrentlyAudible());
  EXPECT_TRUE(contents->HadFormInteraction());
  EXPECT_FALSE(contents->WasDiscarded());

  contents->Discard();
  EXPECT_TRUE(contents->WasDiscarded());
  EXPECT_FALSE(contents->IsCurrentlyAudible());
  EXPECT_FALSE(contents->HadFormInteraction());
  EXPECT_FALSE(contents->GetPrimaryMainFrame()->IsRenderFrameLive());
  // The only live frame is gone, 1 to 0, which also shut the renderer down.
  EXPECT_EQ(host_.GetLiveFrameCountForTesting(), 0);
  EXPECT_FALSE(host_.IsReady());

  // A second discard changes nothing; a page that is gone plays nothing.
  contents->Discard();
  contents->SetIsCurrentlyAudibleForTesting(true);
  EXPECT_TRUE(contents->WasDiscarded());
  EXPECT_FALSE(contents->IsCurrentlyAudible());
}

}  // namespace
}  // namespace content
