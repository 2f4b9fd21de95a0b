/*
 * Builds and lays out the view tree of one browser window and keeps its contents area in step with
 * the tab strip model. The view owns its Browser and observes that Browser's model; tab and split
 * changes all lead to UpdateContentsForActiveTab(), which works out from the model whether to show
 * one pane or two. A process-wide list of live views lets a Browser be mapped back to its window.
 * Construction and destruction follow a strict order, because the child views and helpers hold
 * pointers to this view or to the Browser.
 */
#include "chrome/browser/ui/views/frame/browser_view.h"

#include <algorithm>
#include <vector>

#include "base/feature_list.h"
#include "base/no_destructor.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/browser/ui/color/chrome_color_mixers.h"
#include "chrome/browser/ui/exclusive_access/exclusive_access_manager.h"
#include "chrome/browser/ui/tabs/public/tab_interface.h"
#include "chrome/browser/ui/tabs/split_tab_data.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/ui_features.h"
#include "chrome/browser/ui/views/frame/contents_container_view.h"
#include "chrome/browser/ui/views/frame/horizontal_tab_strip_region_view_new.h"
#include "chrome/browser/ui/views/frame/horizontal_tab_strip_region_view_old.h"
#include "chrome/browser/ui/views/frame/multi_contents_view.h"
#include "chrome/browser/ui/views/side_panel/side_panel.h"
#include "chrome/browser/ui/views/side_panel/side_panel_coordinator.h"
#include "content/public/browser/web_contents.h"
#include "ui/base/metadata/metadata_impl_macros.h"
#include "ui/views/background.h"
#include "ui/views/layout/fill_layout.h"
#include "ui/views/widget/widget.h"

namespace {

// Holds unowned pointers: the constructor adds a view and the destructor takes it out.
// NoDestructor keeps the vector from being destroyed at exit, so a view that goes late can still
// reach it.
std::vector<BrowserView*>& AllBrowserViews() {
  static base::NoDestructor<std::vector<BrowserView*>> views;
  return *views;
}

}  // namespace

BrowserView::BrowserView(std::unique_ptr<Browser> browser) : browser_(std::move(browser)) {
  CHECK(browser_);
  AddChromeColorMixers();
  AllBrowserViews().push_back(this);
  exclusive_access_manager_ = std::make_unique<ExclusiveAccessManager>(browser_.get());

  top_container_ = AddChildView(std::make_unique<views::View>());
  top_container_->SetBackground(views::CreateSolidBackground(kColorTabStripBackground));
  top_container_->SetLayoutManager(std::make_unique<views::FillLayout>());
  // The feature is read once, at construction, so a window keeps the kind of tab strip it was
  // built with.
  if (base::FeatureList::IsEnabled(features::kTabStripUnification)) {
    tab_strip_region_view_ =
        top_container_->AddChildView(std::make_unique<HorizontalTabStripRegionViewNew>(this));
  } else {
    tab_strip_region_view_ =
        top_container_->AddChildView(std::make_unique<HorizontalTabStripRegionViewOld>(this));
  }
  multi_contents_view_ = AddChildView(std::make_unique<MultiContentsView>(this));
  // Windows of other types get no side panel, which is why Layout() tests |side_panel_| before
  // using it.
  if (browser_->is_type_normal()) {
    side_panel_ = AddChildView(std::make_unique<SidePanel>());
    side_panel_coordinator_ = std::make_unique<SidePanelCoordinator>(browser_.get(), side_panel_);
  }
  // Observing starts only when the views that the callbacks touch exist. The model may already
  // hold tabs whose insertion was not heard here, so the first update is made by hand.
  browser_->tab_strip_model()->AddObserver(this);
  UpdateContentsForActiveTab();
}

BrowserView::~BrowserView() {
  // Stops callbacks first, so that no tab change reaches a view that is being taken apart.
  browser_->tab_strip_model()->RemoveObserver(this);
  // The views may look at the Browser and its features while they go.
  RemoveAllChildViews();
  // The children have just been deleted, so these pointers would dangle.
  // UpdateContentsForActiveTab() also returns early when |multi_contents_view_| is null.
  top_container_ = nullptr;
  tab_strip_region_view_ = nullptr;
  multi_contents_view_ = nullptr;
  side_panel_ = nullptr;
  // The view leaves the list while its Browser still exists, so GetBrowserViewForBrowser() never
  // meets an entry with a null Browser.
  auto& all = AllBrowserViews();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  // Both helpers were given the raw Browser pointer, so they go before the Browser does.
  side_panel_coordinator_.reset();
  exclusive_access_manager_.reset();
  browser_.reset();
}

// static
std::unique_ptr<views::Widget> BrowserView::CreateBrowserWindow(std::unique_ptr<Browser> browser,
                                                                const gfx::Rect& bounds) {
  // With CLIENT_OWNS_WIDGET the returned pointer owns the window. The widget owns the BrowserView
  // and that owns the Browser, so dropping the pointer ends all three.
  views::Widget::InitParams params(views::Widget::InitParams::CLIENT_OWNS_WIDGET,
                                   views::Widget::InitParams::TYPE_WINDOW);
  params.bounds = bounds;
  params.name = "BrowserFrame";
  auto widget = std::make_unique<views::Widget>(std::move(params));
  widget->SetContentsView(std::make_unique<BrowserView>(std::move(browser)));
  widget->Show();
  return widget;
}

// static
BrowserView* BrowserView::GetBrowserViewForBrowser(const BrowserWindowInterface* browser) {
  for (BrowserView* view : AllBrowserViews()) {
    if (view->browser_.get() == browser)
      return view;
  }
  // Reached for a null |browser| too, since each listed view has a Browser.
  return nullptr;
}

void BrowserView::OnTabStripModelChanged(TabStripModel* tab_strip_model,
                                         const TabStripModelChange& change,
                                         const TabStripSelectionChange& selection) {
  // The details of the change are not used: the state is worked out afresh from the model, so
  // repeated calls do no harm.
  UpdateContentsForActiveTab();
}

void BrowserView::OnSplitTabChanged(const SplitTabChange& change) {
  UpdateContentsForActiveTab();
}

void BrowserView::UpdateContentsForActiveTab() {
  if (!multi_contents_view_)
    return;
  TabStripModel* model = browser_->tab_strip_model();
  const std::vector<ContentsContainerView*>& containers =
      multi_contents_view_->contents_container_views();
  tabs::TabInterface* active = model->GetActiveTab();
  // Stays null when there is no active tab or the active tab is in no split; the list of halves is
  // then empty.
  const split_tabs::SplitTabData* split =
      active && active->GetSplit() ? model->GetSplitData(*active->GetSplit()) : nullptr;
  std::vector<tabs::TabInterface*> halves =
      split ? split->ListTabs() : std::vector<tabs::TabInterface*>();
  // Two halves and two containers are needed. Otherwise the split closes and old titles are
  // blanked. Past this point |split| can't be null, since two halves come only from a split.
  if (halves.size() != 2 || containers.size() < 2) {
    multi_contents_view_->CloseSplitView();
    for (ContentsContainerView* container : containers)
      container->SetTabTitle(std::u16string());
    return;
  }
  // The halves stand in tab-strip order, each naming its tab.
  if (model->GetIndexOfWebContents(halves[0]->GetContents()) >
      model->GetIndexOfWebContents(halves[1]->GetContents())) {
    // If the halves stand at indexes 4 and 3, the swap puts the tab from 3 into the first
    // container.
    std::swap(halves[0], halves[1]);
  }
  for (size_t i = 0; i < 2; ++i) {
    content::WebContents* contents = halves[i]->GetContents();
    // A tab with no title yet reads as the platform's untitled tab does.
    const std::u16string title = contents ? contents->GetTitle() : std::u16string();
    containers[i]->SetTabTitle(title.empty() ? u"New Tab" : title);
  }
  multi_contents_view_->ShowSplitView(split->visual_data().split_ratio());
}

void BrowserView::Layout() {
  // In a window lower than the top container, that container takes the full height and the row
  // below gets 0, never a negative height.
  const int top = std::min(kTopContainerHeight, height());
  top_container_->SetBounds(0, 0, width(), top);
  const int row_height = height() - top;
  // With a width of 1000 and a preferred panel width of 320, the panel starts at 680 and the
  // contents fill 0 to 680. At a width of 300 the panel takes everything and the contents get 0. A
  // hidden panel takes no width.
  int side_panel_width = 0;
  if (side_panel_ && side_panel_->GetVisible()) {
    // The side panel gets its preferred width, as far as the window has it.
    side_panel_width = std::min(side_panel_->GetPreferredSize().width(), width());
    side_panel_->SetBounds(width() - side_panel_width, top, side_panel_width, row_height);
  }
  multi_contents_view_->SetBounds(0, top, width() - side_panel_width, row_height);
  // Comes last, so that the children arrange their own content within the bounds just set.
  views::View::Layout();
}

BEGIN_METADATA(BrowserView)
END_METADATA
