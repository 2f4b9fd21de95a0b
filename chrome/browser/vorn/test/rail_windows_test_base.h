#ifndef CHROME_BROWSER_VORN_TEST_RAIL_WINDOWS_TEST_BASE_H_
#define CHROME_BROWSER_VORN_TEST_RAIL_WINDOWS_TEST_BASE_H_

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "base/values.h"
#include "chrome/browser/ui/browser_window/public/browser_window_interface.h"
#include "chrome/browser/vorn/test/fake_companion_extension.h"
#include "chrome/test/base/scoped_testing_local_state.h"
#include "chrome/test/base/testing_profile.h"
#include "ui/gfx/geometry/rect.h"

class Browser;
class BrowserView;
class PrefService;
class SidePanel;
class SidePanelUI;
class TabStripModel;

namespace content {
class WebContents;
}

namespace views {
class Button;
class Widget;
}  // namespace views

namespace vorn {

class VornAppRail;

// Browser windows with their app rails, all on one Local State and one
// profile, with the companion extension writing the rail's keys through the
// settings API, on mock time. Windows open active, as a new window does.
class RailWindowsTest : public testing::Test {
 protected:
  RailWindowsTest();
  ~RailWindowsTest() override;

  // Opens a window; |with_companion_panel| registers the companion
  // extension's side-panel entry for the window, as the extension's
  // side-panel manifest key makes the platform do.
  views::Widget* OpenWindow(
      bool with_companion_panel = true,
      BrowserWindowInterface::Type type = BrowserWindowInterface::TYPE_NORMAL,
      const gfx::Rect& bounds = gfx::Rect(0, 0, 1000, 700));
  void CloseWindow(views::Widget* window);

  static BrowserView* ViewOf(views::Widget* window);
  static Browser* BrowserOf(views::Widget* window);
  static VornAppRail* RailOf(views::Widget* window);
  static SidePanel* PanelOf(views::Widget* window);
  static SidePanelUI* UiOf(views::Widget* window);
  static TabStripModel* TabsOf(views::Widget* window);

  // The side panel shows the companion extension's entry.
  static bool ShowsCompanionPanel(views::Widget* window);
  // Shows the companion extension's panel as the extension itself would
  // (its action clicked): the rail is not involved.
  static void ShowCompanionPanel(views::Widget* window);

  // Opens |url| in a new tab of |window|, in front or behind.
  static content::WebContents* OpenTab(views::Widget* window,
                                       const std::string& url,
                                       bool foreground = true);
  // The address of each tab, "*" before the active one, "|" after a tab
  // that is in a split.
  static std::string DescribeTabs(views::Widget* window);

  // Lays the window out, as its next frame would.
  static void Layout(views::Widget* window);
  static void Activate(views::Widget* window);

  // The rail's buttons; null when there is none.
  static views::Button* AppButton(views::Widget* window, const std::string& id, size_t nth = 0);
  static views::Button* EarnButton(views::Widget* window, const std::string& id);
  static void Click(views::Button* button);
  void ClickApp(views::Widget* window, const std::string& id, size_t nth = 0);
  // Whether the rail draws the selection behind the button.
  static bool IsHighlighted(views::Button* button);

  // {"id": id, "name": name, "url": url} (no url when empty).
  static base::Value::Dict App(const std::string& id,
                               const std::string& name,
                               const std::string& url = std::string());
  // Writes "vorn.sidebar.apps" (through the companion extension) with an
  // app for each id, named after it, at https://<id>.test/ unless
  // |with_urls| is false.
  void SetApps(const std::vector<std::string>& ids, bool with_urls = true);
  void SetAppList(base::Value::List apps);
  void SetEarn(base::Value::List earn);
  // Writes a key through the settings API as the companion extension.
  void SetPref(const std::string& key, base::Value value);

  PrefService* local_state() { return local_state_.Get(); }
  std::string OpenApp();
  // "vorn.sidebar.request" as written; empty before any request.
  std::string RawRequest();
  // The open app's time stamp as the rail would write it now.
  static std::string NowStamp();

  base::test::TaskEnvironment task_environment_{
      base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  ScopedTestingLocalState local_state_;
  TestingProfile profile_;
  FakeCompanionExtension companion_{&profile_};

 private:
  std::vector<std::unique_ptr<views::Widget>> windows_;
};

}  // namespace vorn

#endif  // CHROME_BROWSER_VORN_TEST_RAIL_WINDOWS_TEST_BASE_H_
