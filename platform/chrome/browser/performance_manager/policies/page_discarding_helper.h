#ifndef CHROME_BROWSER_PERFORMANCE_MANAGER_POLICIES_PAGE_DISCARDING_HELPER_H_
#define CHROME_BROWSER_PERFORMANCE_MANAGER_POLICIES_PAGE_DISCARDING_HELPER_H_

#include "base/time/time.h"
#include "components/performance_manager/public/graph/graph.h"

namespace content {
class WebContents;
}

namespace performance_manager::policies {

// A page that went to the background less than this long ago is not
// discarded, unless the caller waives the protection.
inline constexpr base::TimeDelta kNonVisiblePagesUrgentProtectionTime = base::Minutes(10);

// Discards pages (tabs) for the browser's memory policies, choosing them the
// way the browser does. Owned by the graph:
//
//   auto* helper = PageDiscardingHelper::GetFromGraph(PerformanceManager::GetGraph());
//   content::WebContents* discarded = helper->DiscardAPage(
//       PageDiscardingHelper::DiscardReason::PROACTIVE, base::TimeDelta());
//
// Candidates are the tabs of all browser windows, least recently used first
// (the one longest in the background; ties in window creation order, then
// tab order). Never discarded: a visible page, an audible page, a pinned tab,
// a page with unsubmitted form input, a page already discarded, and a page in
// the background for less than the minimum time asked for.
//
// The platform discards asynchronously and reports through a callback; here
// the discard happens within the call, which returns the discarded page's
// contents (null when no candidate could be discarded).
class PageDiscardingHelper : public GraphOwnedAndRegistered<PageDiscardingHelper> {
 public:
  // Same numbers as the tab lifecycle unit's discard reasons.
  enum class DiscardReason {
    EXTERNAL = 0,
    URGENT = 1,
    PROACTIVE = 2,
    SUGGESTED = 3,
    FROZEN_WITH_GROWING_MEMORY = 4,
  };

  // The graph's helper. The platform passes one to the graph at start-up;
  // here the first call does.
  static PageDiscardingHelper* GetFromGraph(Graph* graph);

  PageDiscardingHelper();
  PageDiscardingHelper(const PageDiscardingHelper&) = delete;
  PageDiscardingHelper& operator=(const PageDiscardingHelper&) = delete;
  ~PageDiscardingHelper() override;

  // Tries the candidates in order until one is discarded. A zero
  // |minimum_time_in_background| waives the background-time protection.
  content::WebContents* DiscardAPage(
      DiscardReason discard_reason,
      base::TimeDelta minimum_time_in_background = kNonVisiblePagesUrgentProtectionTime);
};

}  // namespace performance_manager::policies

#endif  // CHROME_BROWSER_PERFORMANCE_MANAGER_POLICIES_PAGE_DISCARDING_HELPER_H_
