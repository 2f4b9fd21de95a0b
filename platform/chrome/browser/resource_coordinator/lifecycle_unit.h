#ifndef CHROME_BROWSER_RESOURCE_COORDINATOR_LIFECYCLE_UNIT_H_
#define CHROME_BROWSER_RESOURCE_COORDINATOR_LIFECYCLE_UNIT_H_

#include <cstdint>

#include "chrome/browser/resource_coordinator/lifecycle_unit_state.mojom.h"

namespace resource_coordinator {

using ::mojom::LifecycleUnitDiscardReason;
using ::mojom::LifecycleUnitState;

// Something the browser can discard to save resources (a tab).
class LifecycleUnit {
 public:
  virtual ~LifecycleUnit() = default;

  virtual LifecycleUnitState GetState() const = 0;

  // Discards the unit. Returns false, changing nothing, when it cannot be
  // discarded now. |memory_footprint_estimate| (bytes, 0 for unknown) is
  // what the caller expects the discard to free.
  virtual bool Discard(LifecycleUnitDiscardReason discard_reason,
                       uint64_t memory_footprint_estimate = 0) = 0;
};

}  // namespace resource_coordinator

#endif  // CHROME_BROWSER_RESOURCE_COORDINATOR_LIFECYCLE_UNIT_H_
