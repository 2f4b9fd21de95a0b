#ifndef CHROME_BROWSER_RESOURCE_COORDINATOR_LIFECYCLE_UNIT_STATE_MOJOM_H_
#define CHROME_BROWSER_RESOURCE_COORDINATOR_LIFECYCLE_UNIT_STATE_MOJOM_H_

// The platform generates these from its interface definitions; the stand-in
// writes them out with the same names and values.
namespace mojom {

enum class LifecycleUnitState {
  ACTIVE = 0,
  THROTTLED = 1,
  PENDING_FREEZE = 2,
  FROZEN = 3,
  PENDING_DISCARD = 4,
  DISCARDED = 5,
  PENDING_UNFREEZE = 6,
};

enum class LifecycleUnitDiscardReason {
  // Asked for by something outside the browser's own policies (an extension,
  // the discards page, a product feature).
  EXTERNAL = 0,
  // Memory is critically low.
  URGENT = 1,
  // Before memory runs low, to keep it from doing so.
  PROACTIVE = 2,
  // The user accepted a suggestion to discard.
  SUGGESTED = 3,
  FROZEN_WITH_GROWING_MEMORY = 4,
};

}  // namespace mojom

#endif  // CHROME_BROWSER_RESOURCE_COORDINATOR_LIFECYCLE_UNIT_STATE_MOJOM_H_
