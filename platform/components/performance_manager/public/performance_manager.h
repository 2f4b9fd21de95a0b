#ifndef COMPONENTS_PERFORMANCE_MANAGER_PUBLIC_PERFORMANCE_MANAGER_H_
#define COMPONENTS_PERFORMANCE_MANAGER_PUBLIC_PERFORMANCE_MANAGER_H_

#include "base/memory/weak_ptr.h"

namespace content {
class WebContents;
}

namespace performance_manager {

class Graph;
class PageNode;

// Entry to the browser's performance manager, which runs on the UI thread.
class PerformanceManager {
 public:
  PerformanceManager() = delete;

  // The browser's one graph, made on first use and kept for the run.
  static Graph* GetGraph();

  // The page node of the page in |contents|' primary main frame; null for a
  // null contents.
  static base::WeakPtr<PageNode> GetPrimaryPageNodeForWebContents(content::WebContents* contents);
};

}  // namespace performance_manager

#endif  // COMPONENTS_PERFORMANCE_MANAGER_PUBLIC_PERFORMANCE_MANAGER_H_
