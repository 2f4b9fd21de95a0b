/*
 * Checks once, on construction, that the calling thread may block; the destructor has nothing to
 * restore.
 */
#include "base/threading/scoped_blocking_call.h"

#include "base/threading/thread_restrictions.h"

namespace base {

ScopedBlockingCall::ScopedBlockingCall(const Location& from_here, BlockingType blocking_type) {
  internal::AssertBlockingAllowed();
}

ScopedBlockingCall::~ScopedBlockingCall() = default;

}  // namespace base
