#ifndef CHROME_BROWSER_UI_VIEWS_FRAME_BROWSER_VIEW_H_
#define CHROME_BROWSER_UI_VIEWS_FRAME_BROWSER_VIEW_H_

#include <memory>

#include "chrome/browser/ui/tabs/tab_strip_model_observer.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/views/view.h"

class Browser;
class BrowserWindowInterface;
class ExclusiveAccessManager;
class MultiContentsView;
class SidePanel;
class SidePanelCoordinator;

namespace views {
class Widget;
}

// The view of one browser window: the top container (tab strip and
// toolbar), and below it the contents area and, on its right, the side
// panel. It owns its Browser and is the contents view of the window widget.
class BrowserView : public views::View, public TabStripModelObserver {
  METADATA_HEADER(BrowserView, views::View);

 public:
  // Height of the top container.
  static constexpr int kTopContainerHeight = 40;

  explicit BrowserView(std::unique_ptr<Browser> browser);
  ~BrowserView() override;

  // Opens a window for |browser| at |bounds| (screen coordinates): a widget
  // whose contents view is a new BrowserView, shown and active. The caller
  // owns the widget; destroying it closes the window and its Browser.
  static std::unique_ptr<views::Widget> CreateBrowserWindow(std::unique_ptr<Browser> browser,
                                                            const gfx::Rect& bounds);
  // The view of |browser|'s window, or null.
  static BrowserView* GetBrowserViewForBrowser(const BrowserWindowInterface* browser);

  Browser* browser() { return browser_.get(); }
  const Browser* browser() const { return browser_.get(); }
  views::View* top_container() { return top_container_; }
  // The horizontal tab-strip region in the top container: the new version
  // while "TabStripUnification" is on, the old one otherwise.
  views::View* tab_strip_region_view() { return tab_strip_region_view_; }
  MultiContentsView* multi_contents_view() { return multi_contents_view_; }
  // The side panel beside the contents; null in windows that have none
  // (popups, app and developer-tools windows).
  SidePanel* contents_height_side_panel() { return side_panel_; }
  ExclusiveAccessManager* exclusive_access_manager() { return exclusive_access_manager_.get(); }
  // The window's side-panel UI (also found as SidePanelUI::From the
  // Browser); null where there is no side panel.
  SidePanelCoordinator* side_panel_coordinator() { return side_panel_coordinator_.get(); }

  // TabStripModelObserver: the contents area follows the active tab, both
  // halves of its split when it is in one.
  void OnTabStripModelChanged(TabStripModel* tab_strip_model,
                              const TabStripModelChange& change,
                              const TabStripSelectionChange& selection) override;
  void OnSplitTabChanged(const SplitTabChange& change) override;

 protected:
  // views::View:
  void Layout() override;

 private:
  void UpdateContentsForActiveTab();

  // Declared first so that it goes last: everything below may use it.
  std::unique_ptr<Browser> browser_;
  std::unique_ptr<ExclusiveAccessManager> exclusive_access_manager_;
  std::unique_ptr<SidePanelCoordinator> side_panel_coordinator_;
  views::View* top_container_ = nullptr;
  views::View* tab_strip_region_view_ = nullptr;
  MultiContentsView* multi_contents_view_ = nullptr;
  SidePanel* side_panel_ = nullptr;
};

#endif  // CHROME_BROWSER_UI_VIEWS_FRAME_BROWSER_VIEW_H_
