/*
 * Runs chrome::Navigate against real browser windows with a testing profile and checks which tab
 * was used, what the strip holds and which window is active. The helpers open a window, navigate
 * with a given disposition and write the strip as one line of text. The tests compare those lines
 * or look at the contents directly. Pages commit at once, so no test has to wait for a load.
 */
#include "chrome/browser/ui/browser_navigator.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/strings/utf_string_conversions.h"
#include "base/test/task_environment.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/test/base/scoped_testing_local_state.h"
#include "chrome/test/base/testing_profile.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/web_contents.h"
#include "ui/views/widget/widget.h"

namespace {

// Each test gets a fresh profile. Windows are locals of the test bodies, so they are destroyed
// before the profile they point to.
class BrowserNavigatorTest : public testing::Test {
 protected:
  std::unique_ptr<views::Widget> OpenWindow(const gfx::Rect& bounds = gfx::Rect(0, 0, 800, 600)) {
    return BrowserView::CreateBrowserWindow(
        Browser::Create(Browser::CreateParams(&profile_, true)), bounds);
  }
  static Browser* BrowserOf(views::Widget* widget) {
    // The cast holds for widgets from OpenWindow, whose contents view is a BrowserView.
    return static_cast<BrowserView*>(widget->GetContentsView())->browser();
  }
  static std::string UrlOf(content::WebContents* contents) {
    content::NavigationEntry* entry = contents->GetController().GetLastCommittedEntry();
    // The placeholder makes a tab with nothing committed stand out in a comparison, where an empty
    // string would be easy to miss.
    return entry ? entry->GetVirtualURL().spec() : "(none)";
  }
  // Navigates as |disposition| asks and gives the tab the call used.
  content::WebContents* Navigate(Browser* browser,
                                 const std::string& url,
                                 WindowOpenDisposition disposition) {
    NavigateParams params(browser, GURL(url), ui::PAGE_TRANSITION_AUTO_BOOKMARK);
    params.disposition = disposition;
    chrome::Navigate(&params);
    return params.navigated_or_inserted_contents;
  }
  // The window's tabs as "url" each, the active one starred.
  static std::string Describe(Browser* browser) {
    std::string out;
    TabStripModel* model = browser->tab_strip_model();
    for (int i = 0; i < model->count(); ++i) {
      if (!out.empty())
        out += " ";
      if (i == model->active_index())
        out += "*";
      out += UrlOf(model->GetWebContentsAt(i));
    }
    return out;
  }

  // Members are destroyed in reverse order, so the profile goes first, and the local state and
  // task environment outlast it.
  base::test::TaskEnvironment task_environment_;
  ScopedTestingLocalState local_state_;
  TestingProfile profile_;
};

TEST_F(BrowserNavigatorTest, DispositionsPutThePageWhereTheyTell) {
  auto window = OpenWindow();
  Browser* browser = BrowserOf(window.get());
  // The steps build on one another in a single window, so each expected line depends on those
  // before it, and a new step in the middle changes the lines that follow.
  struct Step {
    const char* url;
    WindowOpenDisposition disposition;
    const char* tabs_after;
  } steps[] = {
      // An empty window gets a tab even for the current tab.
      {"https://a.test/", WindowOpenDisposition::CURRENT_TAB, "*https://a.test/"},
      {"https://b.test/", WindowOpenDisposition::NEW_FOREGROUND_TAB,
       "https://a.test/ *https://b.test/"},
      {"https://c.test/", WindowOpenDisposition::NEW_BACKGROUND_TAB,
       "https://a.test/ *https://b.test/ https://c.test/"},
      {"https://d.test/", WindowOpenDisposition::CURRENT_TAB,
       "https://a.test/ *https://d.test/ https://c.test/"},
      // The tab showing the address, its fragment aside, comes to the front.
      {"https://c.test/#part", WindowOpenDisposition::SINGLETON_TAB,
       "https://a.test/ https://d.test/ *https://c.test/"},
      {"https://e.test/", WindowOpenDisposition::SINGLETON_TAB,
       "https://a.test/ https://d.test/ https://c.test/ *https://e.test/"},
      // Dispositions the window does not open in change nothing.
      {"https://f.test/", WindowOpenDisposition::NEW_WINDOW,
       "https://a.test/ https://d.test/ https://c.test/ *https://e.test/"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.url);
    content::WebContents* used = Navigate(browser, step.url, step.disposition);
    EXPECT_EQ(Describe(browser), step.tabs_after);
    // The strip is compared before this branch, so an unsupported disposition is shown both to
    // report no tab and to leave the tabs alone.
    if (step.disposition == WindowOpenDisposition::NEW_WINDOW) {
      EXPECT_EQ(used, nullptr);
      continue;
    }
    ASSERT_NE(used, nullptr);
    EXPECT_NE(browser->tab_strip_model()->GetIndexOfWebContents(used), TabStripModel::kNoTab);
    EXPECT_EQ(GURL(UrlOf(used)).host(), GURL(step.url).host());
  }
  // A background tab is not on screen; the foreground one is.
  TabStripModel* model = browser->tab_strip_model();
  // Four tabs are left. Index 3 is e.test, opened last and active; index 0 is a.test, which was on
  // screen until b.test took its place and hid it.
  EXPECT_EQ(model->GetWebContentsAt(3)->GetVisibility(), content::Visibility::VISIBLE);
  EXPECT_EQ(model->GetWebContentsAt(0)->GetVisibility(), content::Visibility::HIDDEN);
}

// The disposition is one that would insert a tab, so the null result comes from the missing
// browser alone.
TEST_F(BrowserNavigatorTest, NoWindowNoNavigation) {
  NavigateParams params(nullptr, GURL("https://a.test/"), ui::PAGE_TRANSITION_LINK);
  params.disposition = WindowOpenDisposition::NEW_FOREGROUND_TAB;
  chrome::Navigate(&params);
  EXPECT_EQ(params.navigated_or_inserted_contents, nullptr);
}

TEST_F(BrowserNavigatorTest, ShowWindowBringsTheWindowToTheFront) {
  auto first = OpenWindow();
  auto second = OpenWindow(gfx::Rect(50, 50, 800, 600));
  // The window opened last is the active one, which leaves the first visible but inactive, as the
  // loop needs.
  ASSERT_TRUE(second->IsActive());
  ASSERT_FALSE(first->IsActive());
  // The order matters: the first two actions must leave the window inactive, while SHOW_WINDOW
  // activates it for good, so it comes last. The inactive action does nothing here because the
  // window is already visible.
  for (NavigateParams::WindowAction action :
       {NavigateParams::NO_ACTION, NavigateParams::SHOW_WINDOW_INACTIVE,
        NavigateParams::SHOW_WINDOW}) {
    NavigateParams params(BrowserOf(first.get()), GURL("https://a.test/"),
                          ui::PAGE_TRANSITION_AUTO_BOOKMARK);
    params.disposition = WindowOpenDisposition::SINGLETON_TAB;
    params.window_action = action;
    chrome::Navigate(&params);
    EXPECT_EQ(first->IsActive(), action == NavigateParams::SHOW_WINDOW) << action;
  }
  // The first pass inserts the tab into an empty window; the other two find it by its address and
  // reuse it, so three navigations leave one tab.
  EXPECT_EQ(BrowserOf(first.get())->tab_strip_model()->count(), 1);
}

TEST_F(BrowserNavigatorTest, ATabShowsItsPagesTitle) {
  auto window = OpenWindow();
  content::WebContents* page =
      Navigate(BrowserOf(window.get()), "https://a.test/page", WindowOpenDisposition::CURRENT_TAB);
  ASSERT_NE(page, nullptr);
  // Untitled: the address as the omnibox shows it.
  EXPECT_FALSE(page->GetTitle().empty());
  // Looks for a part of the title, so the test does not depend on whether the scheme is shown.
  EXPECT_NE(base::UTF16ToUTF8(page->GetTitle()).find("a.test/page"), std::string::npos);
  // A title set on the committed entry takes the place of the one derived from the address, with
  // no new navigation.
  page->GetController().GetLastCommittedEntry()->SetTitle(u"A page");
  EXPECT_EQ(page->GetTitle(), u"A page");

  content::WebContents* file = Navigate(BrowserOf(window.get()), "file:///tmp/notes.txt",
                                        WindowOpenDisposition::NEW_FOREGROUND_TAB);
  // For an untitled file page the title is the last part of the path, not the whole address.
  EXPECT_EQ(file->GetTitle(), u"notes.txt");
}

}  // namespace
