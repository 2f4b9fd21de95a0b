/*
 * Picks one background tab to discard and returns its contents. Each call walks the windows
 * afresh, drops protected tabs, sorts the rest by last active time and tries them in turn until
 * one discard succeeds. No candidate list is kept between calls; a tab discarded earlier is left
 * out because its own state says so. The helper itself belongs to the graph, which receives it on
 * the first lookup.
 */
#include "chrome/browser/performance_manager/policies/page_discarding_helper.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/memory/raw_ptr.h"
#include "chrome/browser/resource_coordinator/lifecycle_unit_state.mojom.h"
#include "chrome/browser/resource_coordinator/tab_lifecycle_unit_external.h"
#include "chrome/browser/resource_coordinator/tab_lifecycle_unit_source.h"
#include "chrome/browser/ui/browser_window/public/browser_window_interface.h"
#include "chrome/browser/ui/browser_window/public/browser_window_interface_iterator.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "components/performance_manager/public/graph/page_node.h"
#include "components/performance_manager/public/performance_manager.h"
#include "content/public/browser/web_contents.h"

namespace performance_manager::policies {
namespace {

// The last active time is copied once, so the sort compares fixed values. The unit is not null,
// since IsProtected turns away tabs without one.
struct Candidate {
  raw_ptr<content::WebContents> contents;
  raw_ptr<resource_coordinator::TabLifecycleUnitExternal> unit;
  base::TimeTicks last_active;
};

// A tab with no lifecycle unit or no page node counts as protected, because its state cannot be
// read. The time test is strict: with a ten-minute minimum, 599 seconds in the background protects
// a tab and 600 seconds does not. With a zero minimum no elapsed time is below the limit.
bool IsProtected(content::WebContents* contents,
                 bool pinned,
                 resource_coordinator::TabLifecycleUnitExternal* unit,
                 base::TimeDelta minimum_time_in_background) {
  if (pinned || !unit || unit->IsDiscarded() || contents->WasDiscarded())
    return true;
  base::WeakPtr<PageNode> page = PerformanceManager::GetPrimaryPageNodeForWebContents(contents);
  if (!page || page->IsVisible() || page->IsAudible() || page->HadFormInteraction())
    return true;
  return page->GetTimeSinceLastVisibilityChange() < minimum_time_in_background;
}

}  // namespace

// static
PageDiscardingHelper* PageDiscardingHelper::GetFromGraph(Graph* graph) {
  PageDiscardingHelper* helper = GraphOwnedAndRegistered::GetFromGraph(graph);
  if (!helper) {
    auto owned = std::make_unique<PageDiscardingHelper>();
    // The raw pointer must be taken before the move, which leaves the local owner empty.
    helper = owned.get();
    graph->PassToGraph(std::move(owned));
  }
  return helper;
}

PageDiscardingHelper::PageDiscardingHelper() = default;
PageDiscardingHelper::~PageDiscardingHelper() = default;

content::WebContents* PageDiscardingHelper::DiscardAPage(DiscardReason discard_reason,
                                                         base::TimeDelta minimum_time_in_background) {
  std::vector<Candidate> candidates;
  // Returning true continues the walk, so a window without a tab strip is skipped and later
  // windows are still visited.
  ForEachCurrentBrowserWindowInterfaceOrderedByCreation([&](BrowserWindowInterface* browser) {
    TabStripModel* tab_strip_model = browser->GetTabStripModel();
    if (!tab_strip_model)
      return true;
    for (int i = 0; i < tab_strip_model->count(); ++i) {
      content::WebContents* contents = tab_strip_model->GetWebContentsAt(i);
      auto* unit = resource_coordinator::TabLifecycleUnitSource::GetTabLifecycleUnitExternal(contents);
      if (IsProtected(contents, tab_strip_model->IsTabPinned(i), unit, minimum_time_in_background))
        continue;
      candidates.push_back({contents, unit, contents->GetLastActiveTimeTicks()});
    }
    return true;
  });

  // Least recently used first; the walk order breaks ties.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.last_active < b.last_active; });

  const auto reason = static_cast<::mojom::LifecycleUnitDiscardReason>(discard_reason);
  // A refused discard moves on to the next candidate, and the first success ends the call, so at
  // most one tab is discarded.
  for (const Candidate& candidate : candidates) {
    if (candidate.unit->DiscardTab(reason, /*memory_footprint_estimate=*/0))
      return candidate.contents;
  }
  return nullptr;
}

}  // namespace performance_manager::policies
