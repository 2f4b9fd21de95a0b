// The rail's nudge: when the extension's value shows a pill, where it shows,
// how it slides out and back on mock time, and what its two buttons send.

#include "chrome/browser/vorn/vorn_nudge.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/strings/utf_string_conversions.h"
#include "base/time/time.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/vorn/test/rail_windows_test_base.h"
#include "chrome/browser/vorn/test/vorn_app_rail_test_api.h"
#include "chrome/browser/vorn/vorn_app_rail.h"
#include "chrome/browser/vorn/vorn_app_rail_prefs.h"
#include "components/prefs/pref_service.h"
#include "third_party/skia/include/core/SkBitmap.h"
#include "ui/gfx/animation/slide_animation.h"
#include "ui/views/accessibility/view_accessibility.h"
#include "ui/views/controls/button/label_button.h"
#include "ui/views/view_observer.h"
#include "ui/views/widget/widget.h"
#include "ui/views/widget/widget_screenshot.h"

namespace vorn {
namespace {

// The length of a full slide, out or back.
constexpr base::TimeDelta kSlide = base::Milliseconds(260);
// Counted from the start of the slide out, so the pill stands at full width for 8000 - 260 = 7740
// ms of it.
constexpr base::TimeDelta kShown = base::Seconds(8);
// Enough for the slide's last step to land.
constexpr base::TimeDelta kStep = base::Milliseconds(20);

// The narrowest width a view is given until it goes.
class NarrowestWidth : public views::ViewObserver {
 public:
  // Starts from the width at this moment and can only fall. It keeps the minimum because the view
  // is already deleted when the test asks.
  explicit NarrowestWidth(views::View* view) : narrowest_(view->width()) {
    view->AddObserver(this);
  }
  int narrowest() const { return narrowest_; }
  void OnViewBoundsChanged(views::View* view) override {
    narrowest_ = std::min(narrowest_, view->width());
  }
  // The only place where the observer is removed, so an instance has to outlive the view it
  // watches.
  void OnViewIsDeleting(views::View* view) override { view->RemoveObserver(this); }

 private:
  int narrowest_;
};

// Plays both sides of the nudge on mock time. companion_ and WriteNudge store values as the
// extension would, and the rail's reaction is read back through its test API, the request
// preference and the open tabs.
class VornNudgeTest : public RailWindowsTest {
 protected:
  // A window with an app, and earn items "offer" (naming the app) and "web".
  views::Widget* OpenRailWindow() {
    views::Widget* window = OpenWindow();
    SetApps({"mail"});
    SetEarnItems();
    // Gives the earn buttons the bounds from which the pill's place is worked out.
    Layout(window);
    return window;
  }
  void SetEarnItems() {
    base::Value::List earn;
    earn.Append(base::Value::Dict()
                    .Set("id", "offer")
                    .Set("name", "Offer")
                    .Set("url", "https://earn.test/offer"));
    earn.Append(base::Value::Dict()
                    .Set("id", "web")
                    .Set("name", "Web")
                    .Set("url", "https://earn.test/web"));
    SetEarn(std::move(earn));
  }
  // Stores the text as it is, past companion_, so that a test can write malformed JSON or add
  // members of its own.
  void WriteNudge(const std::string& raw) { SetPref(kSidebarNudge, base::Value(raw)); }
  // Looked up afresh on each call. The result is null before a pill shows and as soon as the rail
  // lets go of it, which can be before the widget itself is deleted.
  static views::Widget* Pill(views::Widget* window) {
    return VornAppRailTestApi(RailOf(window)).nudge_widget();
  }
  // Index 0 is the text button and index 1 the close button. A pill has to be there when this is
  // called.
  static views::LabelButton* PillButton(views::Widget* window, size_t index) {
    views::View* contents = Pill(window)->GetContentsView();
    return static_cast<views::LabelButton*>(contents->children()[index]);
  }
  // Lets a shown pill slide fully out.
  void SlideOut() { task_environment_.FastForwardBy(kSlide + kStep); }
  // Lets a pill that slides back go, deletion included.
  void SlideBack() {
    // One slide and one step more let the animation end. The widget's deletion is only posted
    // then, so the queue has to run as well.
    task_environment_.FastForwardBy(kSlide + kStep);
    task_environment_.RunUntilIdle();
  }
};

TEST_F(VornNudgeTest, APillSlidesOutBesideItsEarnItem) {
  views::Widget* window = OpenRailWindow();
  ASSERT_TRUE(companion_.SetNudge("offer", "Earn while you browse").ok());
  views::Widget* pill = Pill(window);
  ASSERT_TRUE(pill);
  // The rail keeps the stored text of the nudge it showed, character for character, and later uses
  // it to recognise a repeat.
  EXPECT_EQ(VornAppRailTestApi(RailOf(window)).last_nudge_json(),
            local_state()->GetString(kSidebarNudge));

  // Shown over the window, which keeps the focus.
  EXPECT_EQ(pill->parent(), window);
  EXPECT_TRUE(pill->IsVisible());
  EXPECT_TRUE(window->IsActive());

  // 8 pixels right of the item, centred on it, one pixel wide at first.
  const gfx::Rect item = EarnButton(window, "offer")->GetBoundsInScreen();
  ASSERT_FALSE(item.IsEmpty());
  // Half of the pill's 30 pixels is 15. An item at y 100 that is 40 high has its middle at 120, so
  // the pill starts at 105 and ends at 135.
  const gfx::Point origin(item.right() + 8, item.y() + item.height() / 2 - 15);
  EXPECT_EQ(pill->GetWindowBoundsInScreen(), gfx::Rect(origin, gfx::Size(1, 30)));

  const int full = pill->GetContentsView()->GetPreferredSize().width();
  ASSERT_GT(full, 100);
  int last = 1;
  // Thirteen steps of 20 ms cover the 260 ms. Only the width may change on the way, and it may
  // stand still for a step but not shrink.
  for (base::TimeDelta t; t < kSlide; t += kStep) {
    task_environment_.FastForwardBy(kStep);
    const gfx::Rect bounds = pill->GetWindowBoundsInScreen();
    EXPECT_EQ(bounds.origin(), origin);
    EXPECT_EQ(bounds.height(), 30);
    EXPECT_GE(bounds.width(), last);
    EXPECT_LE(bounds.width(), full);
    last = bounds.width();
  }
  // One step past the nominal end, after which the width has to be exact and no longer just within
  // bounds.
  task_environment_.FastForwardBy(kStep);
  EXPECT_EQ(pill->GetWindowBoundsInScreen(), gfx::Rect(origin, gfx::Size(full, 30)));
  EXPECT_EQ(VornAppRailTestApi(RailOf(window)).nudge_animation().GetCurrentValue(), 1.0);
}

TEST_F(VornNudgeTest, ThePillsLook) {
  views::Widget* window = OpenRailWindow();
  ASSERT_TRUE(companion_.SetNudge("offer", "Earn \xE2\x9C\xA8 now").ok());
  SlideOut();
  views::View* contents = Pill(window)->GetContentsView();
  ASSERT_EQ(contents->children().size(), 2u);

  // The extension's text, then a close button that says what it does.
  views::LabelButton* text = PillButton(window, 0);
  views::LabelButton* close = PillButton(window, 1);
  // The escaped bytes in the nudge are the UTF-8 form of U+2728, so this also checks the
  // conversion to the button's UTF-16 text.
  EXPECT_EQ(text->GetText(), u"Earn \u2728 now");
  EXPECT_EQ(close->GetText(), u"\u00D7");
  EXPECT_EQ(close->GetTooltipText(), u"Not now");
  EXPECT_EQ(close->GetViewAccessibility().GetCachedName(), u"Not now");
  for (views::LabelButton* button : {text, close})
    EXPECT_EQ(button->GetCurrentTextColor(), SK_ColorWHITE);

  // In a row across the pill, centred in its height, with room at the ends
  // for the half circles.
  Layout(Pill(window));
  const gfx::Rect text_bounds = text->bounds();
  const gfx::Rect close_bounds = close->bounds();
  // The row is made of fixed distances: 12 pixels before the text, 2 between the buttons and 4
  // after the close button.
  EXPECT_EQ(text_bounds.x(), 12);
  EXPECT_EQ(close_bounds.x(), text_bounds.right() + 2);
  EXPECT_EQ(close_bounds.right(), contents->width() - 4);
  for (const gfx::Rect& bounds : {text_bounds, close_bounds}) {
    // As even above as below, give or take the odd pixel.
    EXPECT_LE(std::abs(bounds.y() - (contents->height() - bounds.bottom())), 1);
  }

  // Orange, with half circles at both ends, drawn over the window.
  SlideOut();
  const gfx::Rect pill = Pill(window)->GetWindowBoundsInScreen();
  const SkBitmap shot = views::PaintWidgetToBitmap(window);
  // Inside the left inset, clear of the text.
  EXPECT_EQ(shot.getColor(pill.x() + 6, pill.y() + 15), SkColorSetRGB(0xE2, 0x55, 0x1B));
  // At y + 15, the middle of the height, the half circles reach furthest out, so 2 pixels in is
  // already orange. At y + 1 a circle of radius 15 begins only about 8 pixels in, so the points
  // near the corners have to show something else.
  EXPECT_EQ(shot.getColor(pill.x() + 2, pill.y() + 15), SkColorSetRGB(0xE2, 0x55, 0x1B));
  EXPECT_EQ(shot.getColor(pill.right() - 2, pill.y() + 15), SkColorSetRGB(0xE2, 0x55, 0x1B));
  EXPECT_NE(shot.getColor(pill.x() + 1, pill.y() + 1), SkColorSetRGB(0xE2, 0x55, 0x1B));
  EXPECT_NE(shot.getColor(pill.right() - 2, pill.y() + 1), SkColorSetRGB(0xE2, 0x55, 0x1B));
}

TEST_F(VornNudgeTest, NothingShowsUnlessEveryConditionHolds) {
  struct Case {
    const char* name;
    const char* raw;
  } cases[] = {
      {"not JSON", "Earn now"},
      {"not an object", R"(["offer","Earn"])"},
      {"trailing comma", R"({"id":"offer","text":"Earn",})"},
      {"no text", R"({"id":"offer"})"},
      {"text not a string", R"({"id":"offer","text":5})"},
      {"no id", R"({"text":"Earn"})"},
      {"id not a string", R"({"id":1,"text":"Earn"})"},
      {"no such earn item", R"({"id":"mail","text":"Earn"})"},
  };
  // One window serves all the cases. A pill that came up by mistake would therefore also be seen
  // in the cases after it.
  views::Widget* window = OpenRailWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteNudge(c.raw);
    EXPECT_FALSE(Pill(window));
    // Only a nudge that was shown is remembered, so a rejected value leaves this empty.
    EXPECT_EQ(VornAppRailTestApi(RailOf(window)).last_nudge_json(), "");
  }
  // None of them is tried again when the earn items change.
  base::Value::List earn;
  earn.Append(base::Value::Dict().Set("id", "mail").Set("name", "M").Set("url", "panel:mail"));
  // The last value written names "mail", which is an earn item from now on. If a change of the
  // earn items looked at the stored nudge again, a pill would come up here.
  SetEarn(std::move(earn));
  Layout(window);
  EXPECT_FALSE(Pill(window));
}

TEST_F(VornNudgeTest, AHiddenRailOrAnInactiveWindowShowsNothing) {
  views::Widget* inactive = OpenRailWindow();
  // Opened last, so this is the active window and the first one is the inactive one.
  views::Widget* window = OpenRailWindow();
  ASSERT_TRUE(companion_.SetRailVisible(false).ok());
  ASSERT_TRUE(companion_.SetNudge("offer", "Earn").ok());
  EXPECT_FALSE(Pill(window));
  EXPECT_FALSE(Pill(inactive));
  // Nothing is remembered: shown the rail, the same value does nothing
  // (it is no change), another one shows in the active window only.
  ASSERT_TRUE(companion_.SetRailVisible(true).ok());
  Layout(window);
  EXPECT_FALSE(Pill(window));
  // The text has to differ, because storing an equal value does not notify the rail.
  ASSERT_TRUE(companion_.SetNudge("offer", "Earn again").ok());
  EXPECT_TRUE(Pill(window));
  EXPECT_FALSE(Pill(inactive));
  EXPECT_EQ(VornAppRailTestApi(RailOf(inactive)).last_nudge_json(), "");
}

TEST_F(VornNudgeTest, ANudgeBeforeItsEarnItemIsNeverShown) {
  views::Widget* window = OpenWindow();
  SetApps({"mail"});
  // No earn item has the id "offer" at this point, so the nudge is turned down on arrival. Adding
  // the item afterwards does not bring it back.
  ASSERT_TRUE(companion_.SetNudge("offer", "Earn").ok());
  SetEarnItems();
  Layout(window);
  EXPECT_FALSE(Pill(window));
}

TEST_F(VornNudgeTest, ANudgeStoredBeforeTheWindowOpenedWaitsForAChange) {
  SetApps({"mail"});
  SetEarnItems();
  // Stored while no rail exists. A new rail reacts to changes of the value and does not show what
  // it finds at the start, so the second nudge below needs a different text.
  ASSERT_TRUE(companion_.SetNudge("offer", "Earn").ok());
  views::Widget* window = OpenWindow();
  EXPECT_FALSE(Pill(window));
  ASSERT_TRUE(companion_.SetNudge("offer", "Earn more").ok());
  EXPECT_TRUE(Pill(window));
}

TEST_F(VornNudgeTest, TheLastEarnItemWithTheIdCarriesThePill) {
  views::Widget* window = OpenWindow();
  SetApps({"mail"});
  base::Value::List earn;
  // All three items share one id, so a search by id alone has three matches to choose from.
  for (const char* name : {"First", "Middle", "Last"})
    earn.Append(base::Value::Dict().Set("id", "offer").Set("name", name).Set("url", "panel:x"));
  SetEarn(std::move(earn));
  Layout(window);
  ASSERT_TRUE(companion_.SetNudge("offer", "Earn").ok());
  const gfx::Rect last =
      VornAppRailTestApi(RailOf(window)).earn_buttons().back().button->GetBoundsInScreen();
  // The height on the screen tells which item carries the pill: centred on the last one, again
  // less half of 30.
  EXPECT_EQ(Pill(window)->GetWindowBoundsInScreen().y(), last.y() + last.height() / 2 - 15);
}

TEST_F(VornNudgeTest, ItSlidesBackAfterEightSecondsWithoutARequest) {
  views::Widget* window = OpenRailWindow();
  ASSERT_TRUE(companion_.SetNudge("offer", "Earn").ok());
  views::Widget* pill = Pill(window);
  const int full = pill->GetContentsView()->GetPreferredSize().width();
  // The eight seconds count from the start of the slide out.
  task_environment_.FastForwardBy(kShown - base::Milliseconds(1));
  // This is 7999 ms after the start, with the pill fully out and not closing. The next millisecond
  // reaches 8000 and starts the slide back.
  EXPECT_EQ(pill->GetWindowBoundsInScreen().width(), full);
  EXPECT_FALSE(VornAppRailTestApi(RailOf(window)).nudge_animation().IsClosing());
  task_environment_.FastForwardBy(base::Milliseconds(1));
  EXPECT_TRUE(VornAppRailTestApi(RailOf(window)).nudge_animation().IsClosing());
  task_environment_.FastForwardBy(kSlide / 2);
  // Halfway back the width lies strictly between 1 and full, so the pill slides and does not just
  // vanish.
  EXPECT_LT(pill->GetWindowBoundsInScreen().width(), full);
  EXPECT_GT(pill->GetWindowBoundsInScreen().width(), 1);
  // The widget is gone before its last width could be read, so an observer on its root view
  // records it.
  NarrowestWidth narrowest(pill->GetRootView());
  SlideBack();
  EXPECT_EQ(narrowest.narrowest(), 1) << "the slide ends one pixel wide";
  EXPECT_FALSE(Pill(window));
  EXPECT_TRUE(window->child_widgets().empty());
  // Running out of time is not an answer: neither a request nor an app to open is written.
  EXPECT_EQ(RawRequest(), "");
  EXPECT_EQ(OpenApp(), "");
}

TEST_F(VornNudgeTest, AcceptingReportsSlidesBackAndOpensTheNudgesApp) {
  views::Widget* window = OpenRailWindow();
  OpenTab(window, "https://start.test/");
  ASSERT_TRUE(companion_.SetNudge("offer", "Earn").ok());
  SlideOut();
  Click(PillButton(window, 0));
  std::optional<base::Value::Dict> request = companion_.ReadSidebarRequest();
  ASSERT_TRUE(request);
  // The time is copied from the request itself, so the comparison fixes the other two values and
  // rules out any further member.
  EXPECT_EQ(*request, base::Value::Dict()
                          .Set("action", "nudge")
                          .Set("result", "accepted")
                          .Set("at", *request->FindDouble("at")));
  // Comparing dictionaries says nothing about order, so the raw text is searched: action, at,
  // result.
  EXPECT_LT(RawRequest().find("\"action\""), RawRequest().find("\"at\""));
  EXPECT_LT(RawRequest().find("\"at\""), RawRequest().find("\"result\""));
  // The app named by the nudge's id opens, not the earn item's address.
  EXPECT_EQ(OpenApp(), "offer:" + NowStamp());
  EXPECT_TRUE(ShowsCompanionPanel(window));
  // The start tab is still the only one and still active, so the app opened in the panel and not
  // in a tab.
  EXPECT_EQ(DescribeTabs(window), "*https://start.test/");
  EXPECT_TRUE(VornAppRailTestApi(RailOf(window)).nudge_animation().IsClosing());
  // The press also stops the eight-second timer, so it cannot fire during the slide back.
  EXPECT_FALSE(VornAppRailTestApi(RailOf(window)).nudge_hide_timer_running());
  SlideBack();
  EXPECT_FALSE(Pill(window));
}

TEST_F(VornNudgeTest, AcceptingFollowsTheOpenMode) {
  views::Widget* window = OpenWindow();
  OpenTab(window, "https://start.test/");
  // The app itself is called "offer" here, so the nudge's id leads to an installed app.
  SetApps({"offer"});
  SetEarnItems();
  Layout(window);
  SetPref(kSidebarOpenMode, base::Value("split"));
  ASSERT_TRUE(companion_.SetNudge("offer", "Earn").ok());
  Click(PillButton(window, 0));
  // In split mode the app opens as a new active tab. Its address is the app's own, offer.test, and
  // not the earn item's, earn.test/offer.
  EXPECT_EQ(DescribeTabs(window), "https://start.test/| *https://offer.test/|");
}

TEST_F(VornNudgeTest, DismissingReportsAndOnlySlidesBack) {
  views::Widget* window = OpenRailWindow();
  ASSERT_TRUE(companion_.SetNudge("offer", "Earn").ok());
  SlideOut();
  Click(PillButton(window, 1));
  std::optional<base::Value::Dict> request = companion_.ReadSidebarRequest();
  ASSERT_TRUE(request);
  EXPECT_EQ(*request->FindString("action"), "nudge");
  EXPECT_EQ(*request->FindString("result"), "dismissed");
  EXPECT_FALSE(request->Find("id"));
  EXPECT_FALSE(request->Find("url"));
  // Just the action, the result and the time; a dismissal says nothing about which item or address
  // it was for.
  EXPECT_EQ(request->size(), 3u);
  EXPECT_EQ(OpenApp(), "");
  EXPECT_EQ(TabsOf(window)->count(), 0);
  SlideBack();
  EXPECT_FALSE(Pill(window));
  // The timer was stopped: nothing happens at eight seconds.
  task_environment_.FastForwardBy(kShown);
  EXPECT_EQ(*companion_.ReadSidebarRequest()->FindString("result"), "dismissed");
}

TEST_F(VornNudgeTest, APressDuringTheSlideOutSlidesBackFromThere) {
  views::Widget* window = OpenRailWindow();
  ASSERT_TRUE(companion_.SetNudge("offer", "Earn").ok());
  // 130 ms into the slide out, so the pill has only part of its width when it is pressed.
  task_environment_.FastForwardBy(kSlide / 2);
  const int halfway = Pill(window)->GetWindowBoundsInScreen().width();
  Click(PillButton(window, 1));
  task_environment_.FastForwardBy(kStep);
  // A slide back that began at full width would make the pill jump wider here. It has to turn
  // round at the width it had reached.
  EXPECT_LT(Pill(window)->GetWindowBoundsInScreen().width(), halfway);
  SlideBack();
  EXPECT_FALSE(Pill(window));
}

TEST_F(VornNudgeTest, APressBeforeThePillGrewStillRemovesIt) {
  views::Widget* window = OpenRailWindow();
  ASSERT_TRUE(companion_.SetNudge("offer", "Earn").ok());
  // No time has passed, so the pill is still one pixel wide. There is no way to slide back, and
  // the removal must not depend on an animation running to its end.
  Click(PillButton(window, 1));
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(Pill(window));
  // A later nudge can show.
  ASSERT_TRUE(companion_.SetNudge("web", "Earn").ok());
  EXPECT_TRUE(Pill(window));
}

TEST_F(VornNudgeTest, APressOnAPillAlreadyGoneDoesNothing) {
  views::Widget* window = OpenRailWindow();
  OpenTab(window, "https://start.test/");
  ASSERT_TRUE(companion_.SetNudge("offer", "Earn").ok());
  // Both buttons are fetched now, because Pill() gives null after the first press although the
  // widget still exists.
  views::LabelButton* accept = PillButton(window, 0);
  views::LabelButton* dismiss = PillButton(window, 1);
  // Dismissed before it grew, the pill is gone at once, but its deletion
  // waits for the task queue: a press queued meanwhile still reaches it.
  Click(dismiss);
  ASSERT_FALSE(Pill(window));
  const std::string dismissed = RawRequest();
  Click(accept);
  // The late press must not replace the "dismissed" request with an "accepted" one, nor open the
  // app.
  EXPECT_EQ(RawRequest(), dismissed);
  EXPECT_EQ(OpenApp(), "");
  EXPECT_FALSE(ShowsCompanionPanel(window));
  task_environment_.RunUntilIdle();
  // The posted deletion has run by now, so the window has no child left.
  EXPECT_TRUE(window->child_widgets().empty());
}

TEST_F(VornNudgeTest, TheSameTextIsNotShownTwice) {
  views::Widget* window = OpenRailWindow();
  const std::string first = R"({"id":"offer","text":"Earn"})";
  WriteNudge(first);
  ASSERT_TRUE(Pill(window));
  // The pill has to be gone before the value is written again, otherwise it would be dropped just
  // because a pill is there.
  SlideOut();
  Click(PillButton(window, 1));
  SlideBack();
  // Other values in between that were not shown do not count.
  WriteNudge("not json");
  WriteNudge(R"({"id":"nobody","text":"Earn"})");
  WriteNudge(first);
  EXPECT_FALSE(Pill(window));
  // The same nudge with the text changed in any way shows again.
  WriteNudge(R"({"id":"offer","text":"Earn","n":2})");
  EXPECT_TRUE(Pill(window));
}

TEST_F(VornNudgeTest, AValueWrittenWhileAPillIsThereIsDroppedForGood) {
  views::Widget* window = OpenRailWindow();
  ASSERT_TRUE(companion_.SetNudge("offer", "First").ok());
  views::Widget* pill = Pill(window);
  ASSERT_TRUE(companion_.SetNudge("web", "Second").ok());
  // The same widget as before: the second nudge neither replaces the pill nor changes its text.
  EXPECT_EQ(Pill(window), pill);
  EXPECT_EQ(PillButton(window, 0)->GetText(), u"First");
  // Still ignored while it slides back, and not shown once it is gone.
  task_environment_.FastForwardBy(kShown + base::Milliseconds(10));
  ASSERT_TRUE(Pill(window));
  ASSERT_TRUE(companion_.SetNudge("web", "Third").ok());
  SlideBack();
  EXPECT_FALSE(Pill(window));
  // The dropped values were not remembered either; the record still holds the one nudge that was
  // shown.
  EXPECT_EQ(VornAppRailTestApi(RailOf(window)).last_nudge_json(),
            R"({"id":"offer","text":"First"})");
  // Deleted, a new value shows.
  ASSERT_TRUE(companion_.SetNudge("web", "Fourth").ok());
  ASSERT_TRUE(Pill(window));
  EXPECT_EQ(PillButton(window, 0)->GetText(), u"Fourth");
}

TEST_F(VornNudgeTest, ALongTextMakesAWidePill) {
  views::Widget* window = OpenRailWindow();
  ASSERT_TRUE(companion_.SetNudge("offer", std::string(300, 'x')).ok());
  SlideOut();
  const int width = Pill(window)->GetWindowBoundsInScreen().width();
  EXPECT_EQ(width, Pill(window)->GetContentsView()->GetPreferredSize().width());
  // The text is not cut to fit, so the pill, a widget of its own, reaches beyond the window's
  // width.
  EXPECT_GT(width, window->GetWindowBoundsInScreen().width());
}

TEST_F(VornNudgeTest, ClosingTheWindowTakesThePillAlong) {
  views::Widget* window = OpenRailWindow();
  ASSERT_TRUE(companion_.SetNudge("offer", "Earn").ok());
  // Leaves both the slide and the eight-second timer unfinished when the window closes.
  task_environment_.FastForwardBy(kSlide / 2);
  CloseWindow(window);
  // Runs the clock past both. There is nothing left to compare: the test passes if no leftover
  // callback touches the closed window.
  task_environment_.FastForwardBy(kShown);
}

}  // namespace
}  // namespace vorn
