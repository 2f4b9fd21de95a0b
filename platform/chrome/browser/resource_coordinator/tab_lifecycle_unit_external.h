/*
 * Lets other code query and discard a tab's unit through an abstract interface, without seeing the
 * class that implements it or the strip it tracks.
 */
#ifndef CHROME_BROWSER_RESOURCE_COORDINATOR_TAB_LIFECYCLE_UNIT_EXTERNAL_H_
#define CHROME_BROWSER_RESOURCE_COORDINATOR_TAB_LIFECYCLE_UNIT_EXTERNAL_H_

#include <cstdint>

#include "chrome/browser/resource_coordinator/lifecycle_unit_state.mojom.h"

namespace content {
class WebContents;
}

namespace resource_coordinator {

// What code outside tab lifecycle management may do with a tab's unit.
class TabLifecycleUnitExternal {
 public:
  virtual ~TabLifecycleUnitExternal() = default;

  virtual content::WebContents* GetWebContents() const = 0;

  // As LifecycleUnit::Discard.
  virtual bool DiscardTab(::mojom::LifecycleUnitDiscardReason reason,
                          uint64_t memory_footprint_estimate = 0) = 0;
  // True for DISCARDED alone; PENDING_DISCARD does not count as discarded.
  virtual bool IsDiscarded() const = 0;
  // Goes up by one for each discard made through the unit; a refused request leaves it alone.
  virtual int GetDiscardCount() const = 0;
  virtual ::mojom::LifecycleUnitState GetTabState() const = 0;
};

}  // namespace resource_coordinator

#endif  // CHROME_BROWSER_RESOURCE_COORDINATOR_TAB_LIFECYCLE_UNIT_EXTERNAL_H_
