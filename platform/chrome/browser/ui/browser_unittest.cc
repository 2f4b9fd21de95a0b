/*
 * Tests browser windows made by Browser::Create(), the BrowserList they join and the walk over the
 * open windows. Each test owns its windows through unique_ptr, so dropping the pointer closes the
 * window and takes it off the list. The list is shared by the whole process, which is why windows
 * stay local to a test: one left over would shift the sizes and positions that later tests expect.
 * An observer records list changes as they happen, and the walk tests compare visited windows with
 * creation order.
 */
#include "chrome/browser/ui/browser.h"

#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/browser_list_observer.h"
#include "chrome/browser/ui/browser_window/public/browser_window_interface_iterator.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "content/public/browser/render_process_host.h"
#include "content/public/browser/web_contents.h"

namespace {

// Observes the list from construction to destruction. Declared ahead of the windows in a test, it
// is destroyed after them and so also runs its removal check on windows closed at the end of the
// scope.
class RecordingBrowserListObserver : public BrowserListObserver {
 public:
  RecordingBrowserListObserver() { BrowserList::AddObserver(this); }
  ~RecordingBrowserListObserver() override { BrowserList::RemoveObserver(this); }

  void OnBrowserAdded(Browser* browser) override {
    // The list size is read during the call, which shows whether the list had already changed when
    // the observer was told.
    events.push_back({true, browser, BrowserList::GetInstance()->size()});
  }
  void OnBrowserRemoved(Browser* browser) override {
    // The window's tabs are closed before it leaves the list.
    EXPECT_TRUE(browser->tab_strip_model()->empty());
    events.push_back({false, browser, BrowserList::GetInstance()->size()});
  }

  struct Event {
    bool added;
    // Kept for identity only: a removed window is already destroyed when the events are read.
    Browser* browser;
    size_t list_size;
  };
  std::vector<Event> events;
};

TEST(BrowserTest, TypesUseThePlatformNumbers) {
  // The numbers are spelled out so that reordering or renumbering the enumerators fails here.
  EXPECT_EQ(Browser::TYPE_NORMAL, 0);
  EXPECT_EQ(Browser::TYPE_POPUP, 1);
  EXPECT_EQ(Browser::TYPE_APP, 2);
  EXPECT_EQ(Browser::TYPE_DEVTOOLS, 3);
  EXPECT_EQ(Browser::TYPE_APP_POPUP, 4);
  EXPECT_EQ(Browser::TYPE_PICTURE_IN_PICTURE, 5);

  // Params without a type must give a normal window.
  auto normal = Browser::Create(Browser::CreateParams(nullptr, true));
  auto popup = Browser::Create(Browser::CreateParams(Browser::TYPE_POPUP, nullptr, true));
  EXPECT_EQ(normal->type(), Browser::TYPE_NORMAL);
  EXPECT_TRUE(normal->is_type_normal());
  // Reads the type through the interface, the view of callers that do not depend on Browser.
  EXPECT_EQ(static_cast<BrowserWindowInterface*>(popup.get())->GetType(), Browser::TYPE_POPUP);
  EXPECT_FALSE(popup->is_type_normal());
  EXPECT_NE(normal->tab_strip_model(), nullptr);
  EXPECT_EQ(normal->GetTabStripModel(), normal->tab_strip_model());
}

TEST(BrowserTest, EveryWindowHasItsOwnPositiveSessionId) {
  std::vector<std::unique_ptr<Browser>> browsers;
  // A set drops duplicates, so two of the five windows sharing an id would leave a size of 4.
  std::set<int> ids;
  for (int i = 0; i < 5; ++i) {
    browsers.push_back(Browser::Create(Browser::CreateParams(nullptr, false)));
    EXPECT_TRUE(browsers.back()->session_id().is_valid());
    EXPECT_GT(browsers.back()->GetSessionID().id(), 0);
    ids.insert(browsers.back()->session_id().id());
  }
  EXPECT_EQ(ids.size(), 5u);
}

TEST(BrowserTest, CarriesDataOtherLayersAttach) {
  // Reports its own destruction through a flag that must outlive the window holding it, hence the
  // inner scope below.
  struct RailData : base::SupportsUserData::Data {
    explicit RailData(bool* destroyed) : destroyed(destroyed) {}
    ~RailData() override { *destroyed = true; }
    bool* destroyed;
  };
  // The address of this variable is the key; its value plays no part.
  static const char kKey = 0;
  bool destroyed = false;
  {
    auto browser = Browser::Create(Browser::CreateParams(nullptr, false));
    browser->SetUserData(&kKey, std::make_unique<RailData>(&destroyed));
    EXPECT_NE(browser->GetUserData(&kKey), nullptr);
  }
  EXPECT_TRUE(destroyed);
}

TEST(BrowserListTest, ListsWindowsInCreationOrderAndTellsObservers) {
  RecordingBrowserListObserver observer;
  // The positions and sizes checked below count from an empty list.
  ASSERT_TRUE(BrowserList::GetInstance()->empty());
  auto first = Browser::Create(Browser::CreateParams(nullptr, false));
  auto second = Browser::Create(Browser::CreateParams(Browser::TYPE_APP, nullptr, false));
  auto third = Browser::Create(Browser::CreateParams(nullptr, false));

  BrowserList* list = BrowserList::GetInstance();
  ASSERT_EQ(list->size(), 3u);
  EXPECT_EQ(list->get(0), first.get());
  EXPECT_EQ(list->get(1), second.get());
  EXPECT_EQ(list->get(2), third.get());

  content::RenderProcessHost host(nullptr);
  // Gives the window a tab to close, as the observer's check for an empty tab strip would prove
  // little on a window that never had one.
  second->tab_strip_model()->AppendWebContents(
      content::WebContents::Create(content::WebContents::CreateParams(nullptr, &host)), true);
  // Closes the middle window while |host|, which its tab uses, is still alive.
  second.reset();
  std::vector<Browser*> remaining(list->begin(), list->end());
  EXPECT_EQ(remaining, (std::vector<Browser*>{first.get(), third.get()}));

  // Three additions with sizes 1, 2 and 3, then one removal with size 2; the first and third
  // windows are still open.
  ASSERT_EQ(observer.events.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(observer.events[i].added);
    EXPECT_EQ(observer.events[i].list_size, static_cast<size_t>(i + 1)) << "told after joining";
  }
  EXPECT_FALSE(observer.events[3].added);
  EXPECT_EQ(observer.events[3].list_size, 2u) << "told after leaving";
}

TEST(BrowserWindowInterfaceIteratorTest, VisitsInCreationOrderUntilToldToStop) {
  std::vector<std::unique_ptr<Browser>> browsers;
  // Two normal windows with a popup between them: visiting grouped by type would give a different
  // order.
  for (Browser::Type type : {Browser::TYPE_NORMAL, Browser::TYPE_POPUP, Browser::TYPE_NORMAL,
                             Browser::TYPE_DEVTOOLS}) {
    browsers.push_back(Browser::Create(Browser::CreateParams(type, nullptr, false)));
  }
  struct Case {
    size_t stop_after;  // the call that returns false
    // With four windows open, 100 is never reached and all 4 are visited; 1 stops at the first, 3
    // leaves out the last, and 4 stops on the last, which looks the same as a full walk.
    size_t expected_visits;
  } cases[] = {{100, 4}, {1, 1}, {3, 3}, {4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stop_after);
    std::vector<BrowserWindowInterface*> visited;
    ForEachCurrentBrowserWindowInterfaceOrderedByCreation([&](BrowserWindowInterface* browser) {
      visited.push_back(browser);
      // The window is recorded before the test, so the stopping call counts as a visit: for 3,
      // sizes 1 and 2 continue and size 3 stops.
      return visited.size() < c.stop_after;
    });
    ASSERT_EQ(visited.size(), c.expected_visits);
    for (size_t i = 0; i < visited.size(); ++i)
      EXPECT_EQ(visited[i], browsers[i].get());
  }
}

TEST(BrowserWindowInterfaceIteratorTest, WindowsOpenedOrClosedDuringTheWalk) {
  std::vector<std::unique_ptr<Browser>> browsers;
  for (int i = 0; i < 3; ++i)
    browsers.push_back(Browser::Create(Browser::CreateParams(nullptr, false)));
  std::unique_ptr<Browser> opened;
  std::vector<BrowserWindowInterface*> visited;
  ForEachCurrentBrowserWindowInterfaceOrderedByCreation([&](BrowserWindowInterface* browser) {
    visited.push_back(browser);
    if (visited.size() == 1) {
      // Closes a window the walk has not reached yet. Only the slot is emptied, so browsers[2]
      // keeps its index. Closing before opening also allows the new window to land on the freed
      // address, where only its session id differs.
      browsers[1].reset();
      opened = Browser::Create(Browser::CreateParams(nullptr, false));
    }
    return true;
  });
  EXPECT_EQ(visited, (std::vector<BrowserWindowInterface*>{browsers[0].get(), browsers[2].get()}));
}

}  // namespace
