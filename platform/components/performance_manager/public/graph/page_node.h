#ifndef COMPONENTS_PERFORMANCE_MANAGER_PUBLIC_GRAPH_PAGE_NODE_H_
#define COMPONENTS_PERFORMANCE_MANAGER_PUBLIC_GRAPH_PAGE_NODE_H_

#include "base/memory/weak_ptr.h"
#include "base/time/time.h"

namespace content {
class WebContents;
}

namespace performance_manager {

// The performance manager's view of one page: what policies such as tab
// discarding weigh. Read on the UI thread; it lives as long as its contents.
class PageNode {
 public:
  PageNode(const PageNode&) = delete;
  PageNode& operator=(const PageNode&) = delete;
  virtual ~PageNode() = default;

  // Visible means in front of the user; an occluded or hidden page is not.
  virtual bool IsVisible() const = 0;
  virtual base::TimeDelta GetTimeSinceLastVisibilityChange() const = 0;
  virtual bool IsAudible() const = 0;
  // The user changed a form field that was not submitted since.
  virtual bool HadFormInteraction() const = 0;
  virtual const base::WeakPtr<content::WebContents>& GetWebContents() const = 0;

 protected:
  PageNode() = default;
};

}  // namespace performance_manager

#endif  // COMPONENTS_PERFORMANCE_MANAGER_PUBLIC_GRAPH_PAGE_NODE_H_
