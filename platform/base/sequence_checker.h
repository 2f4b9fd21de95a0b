#ifndef BASE_SEQUENCE_CHECKER_H_
#define BASE_SEQUENCE_CHECKER_H_

#include <thread>

#include "base/check.h"

namespace base {

// Remembers the thread it was made on; checks later calls come from it.
class SequenceChecker {
 public:
  SequenceChecker() : owner_(std::this_thread::get_id()) {}
  bool CalledOnValidSequence() const { return owner_ == std::this_thread::get_id(); }
  void DetachFromSequence() { owner_ = std::this_thread::get_id(); }

 private:
  std::thread::id owner_;
};

}  // namespace base

#define SEQUENCE_CHECKER(name) ::base::SequenceChecker name
#define DCHECK_CALLED_ON_VALID_SEQUENCE(name) DCHECK((name).CalledOnValidSequence())
#define DETACH_FROM_SEQUENCE(name) (name).DetachFromSequence()

#endif  // BASE_SEQUENCE_CHECKER_H_
