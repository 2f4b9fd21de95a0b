#ifndef BASE_THREADING_SCOPED_BLOCKING_CALL_H_
#define BASE_THREADING_SCOPED_BLOCKING_CALL_H_

#include "base/location.h"

namespace base {

enum class BlockingType {
  // The call may block (a file read that is usually cached).
  MAY_BLOCK,
  // The call will block (a write, a wait on another process).
  WILL_BLOCK,
};

// Marks a scope that blocks; CHECKs that the calling thread may block.
//
//   base::ScopedBlockingCall scoped_blocking_call(FROM_HERE, base::BlockingType::MAY_BLOCK);
class ScopedBlockingCall {
 public:
  ScopedBlockingCall(const Location& from_here, BlockingType blocking_type);
  ScopedBlockingCall(const ScopedBlockingCall&) = delete;
  ScopedBlockingCall& operator=(const ScopedBlockingCall&) = delete;
  ~ScopedBlockingCall();
};

}  // namespace base

#endif  // BASE_THREADING_SCOPED_BLOCKING_CALL_H_
