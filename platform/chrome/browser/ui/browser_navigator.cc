/*
 * Turns a request to open an address into a load in an existing tab or a newly inserted one.
 * Navigate picks the tab by disposition, with helpers that search the strip, create contents and
 * start the load, then reports the tab and applies the window action. New tabs of one profile
 * share a renderer host stored in that profile's user data. The outcome is passed back through the
 * params object, which the caller keeps.
 */
#include "chrome/browser/ui/browser_navigator.h"

#include <memory>
#include <utility>

#include "base/no_destructor.h"
#include "base/supports_user_data.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/render_process_host.h"
#include "content/public/browser/web_contents.h"
#include "ui/views/widget/widget.h"

NavigateParams::NavigateParams(Browser* browser, const GURL& url, ui::PageTransition transition)
    : url(url), transition(transition), browser(browser) {}

NavigateParams::~NavigateParams() = default;

namespace chrome {
namespace {

const char kNewTabProcessKey[] = "NavigatorNewTabProcess";

// The renderer host of the tabs that navigations open in a profile. The
// stand-in renders no pages, so one host that never launches a process
// serves them all; it lives as long as the profile.
struct NewTabProcess : public base::SupportsUserData::Data {
  explicit NewTabProcess(content::BrowserContext* context) : host(context) {}
  content::RenderProcessHost host;
};

// Makes the host on first use and finds it again under the key afterwards. Without a profile there
// is nowhere to attach it, so one static host serves all such windows.
content::RenderProcessHost* GetProcessForNewTabs(Profile* profile) {
  if (!profile) {
    static base::NoDestructor<content::RenderProcessHost> host(nullptr);
    return host.get();
  }
  auto* holder = static_cast<NewTabProcess*>(profile->GetUserData(kNewTabProcessKey));
  if (!holder) {
    auto owned = std::make_unique<NewTabProcess>(profile);
    // The pointer is taken before ownership moves to the profile, as the unique_ptr is null after
    // the move.
    holder = owned.get();
    profile->SetUserData(kNewTabProcessKey, std::move(owned));
  }
  return &holder->host;
}

void Load(content::WebContents* contents, const NavigateParams& params) {
  content::NavigationController::LoadURLParams load(params.url);
  load.transition_type = params.transition;
  contents->GetController().LoadURLWithParams(load);
}

content::WebContents* InsertNewTab(const NavigateParams& params, int add_types) {
  Profile* profile = params.browser->profile();
  content::WebContents::CreateParams create(profile, GetProcessForNewTabs(profile));
  // Set from the same flag that the strip receives below, so a tab opened in the background does
  // not start out visible.
  create.initially_hidden = !(add_types & ADD_ACTIVE);
  std::unique_ptr<content::WebContents> owned = content::WebContents::Create(create);
  content::WebContents* contents = owned.get();
  // Loading comes before insertion, so observers of the strip find a page in the new tab rather
  // than an empty one.
  Load(contents, params);
  TabStripModel* model = params.browser->tab_strip_model();
  // A negative index becomes the end of the strip: with three tabs, -1 turns into 3.
  model->InsertWebContentsAt(params.tabstrip_index < 0 ? model->count() : params.tabstrip_index,
                             std::move(owned), add_types);
  return contents;
}

GURL WithoutRef(const GURL& url) {
  GURL::Replacements replacements;
  replacements.ClearRef();
  return url.ReplaceComponents(replacements);
}

int FindSingletonTab(TabStripModel* model, const GURL& url) {
  const GURL wanted = WithoutRef(url);
  for (int i = 0; i < model->count(); ++i) {
    content::NavigationEntry* entry =
        model->GetWebContentsAt(i)->GetController().GetLastCommittedEntry();
    if (entry && WithoutRef(entry->GetVirtualURL()) == wanted)
      return i;
  }
  return TabStripModel::kNoTab;
}

}  // namespace

void Navigate(NavigateParams* params) {
  // Cleared first, so that every early return reports no tab, even if the caller uses the same
  // params twice.
  params->navigated_or_inserted_contents = nullptr;
  if (!params->browser)
    return;
  TabStripModel* model = params->browser->tab_strip_model();
  content::WebContents* contents = nullptr;
  switch (params->disposition) {
    case WindowOpenDisposition::CURRENT_TAB:
      contents = model->GetActiveWebContents();
      if (contents)
        Load(contents, *params);
      else
        contents = InsertNewTab(*params, params->tabstrip_add_types | ADD_ACTIVE);
      break;
    case WindowOpenDisposition::SINGLETON_TAB: {
      const int index = FindSingletonTab(model, params->url);
      if (index != TabStripModel::kNoTab) {
        // A match is brought forward but not loaded again, so the tab keeps its own address, and a
        // fragment in the request is dropped.
        model->ActivateTabAt(index);
        contents = model->GetWebContentsAt(index);
      } else {
        contents = InsertNewTab(*params, params->tabstrip_add_types | ADD_ACTIVE);
      }
      break;
    }
    case WindowOpenDisposition::NEW_FOREGROUND_TAB:
      contents = InsertNewTab(*params, params->tabstrip_add_types | ADD_ACTIVE);
      break;
    case WindowOpenDisposition::NEW_BACKGROUND_TAB:
      // The bit has to be cleared, since tabstrip_add_types holds ADD_ACTIVE by default.
      contents = InsertNewTab(*params, params->tabstrip_add_types & ~ADD_ACTIVE);
      break;
    default:
      // Leaves the whole function, so the window action is not applied either.
      return;
  }
  params->navigated_or_inserted_contents = contents;

  if (params->window_action == NavigateParams::NO_ACTION)
    return;
  BrowserView* browser_view = BrowserView::GetBrowserViewForBrowser(params->browser);
  // A browser can exist without a view, as when it comes straight from Browser::Create; the
  // navigation then stands and the window step is skipped.
  views::Widget* widget = browser_view ? browser_view->GetWidget() : nullptr;
  if (!widget)
    return;
  if (params->window_action == NavigateParams::SHOW_WINDOW) {
    widget->Show();
    widget->Activate();
  } else if (!widget->IsVisible()) {
    // The stand-in's widgets cannot show without taking activation: a
    // hidden window is shown (and activated), a shown one left as it is.
    widget->Show();
  }
}

}  // namespace chrome
