#ifndef BASE_THREADING_THREAD_RESTRICTIONS_H_
#define BASE_THREADING_THREAD_RESTRICTIONS_H_

namespace base {

// Whether a thread may block (file work and other slow system calls, marked
// by base::ScopedBlockingCall). A thread may block unless told otherwise: the
// browser's UI thread disallows it for its whole life, and the thread pool's
// workers allow it only while a task posted with base::MayBlock() runs.

// Disallows blocking on the calling thread while alive.
class ScopedDisallowBlocking {
 public:
  ScopedDisallowBlocking();
  ScopedDisallowBlocking(const ScopedDisallowBlocking&) = delete;
  ScopedDisallowBlocking& operator=(const ScopedDisallowBlocking&) = delete;
  ~ScopedDisallowBlocking();

 private:
  const bool was_allowed_;
};

// Allows blocking on the calling thread while alive, in a test.
class ScopedAllowBlockingForTesting {
 public:
  ScopedAllowBlockingForTesting();
  ScopedAllowBlockingForTesting(const ScopedAllowBlockingForTesting&) = delete;
  ScopedAllowBlockingForTesting& operator=(const ScopedAllowBlockingForTesting&) = delete;
  ~ScopedAllowBlockingForTesting();

 private:
  const bool was_allowed_;
};

namespace internal {

// CHECKs that the calling thread may block.
void AssertBlockingAllowed();

// The thread pool's worker sets this around each task from its traits.
class ScopedBlockingAllowedForTask {
 public:
  explicit ScopedBlockingAllowedForTask(bool may_block);
  ScopedBlockingAllowedForTask(const ScopedBlockingAllowedForTask&) = delete;
  ScopedBlockingAllowedForTask& operator=(const ScopedBlockingAllowedForTask&) = delete;
  ~ScopedBlockingAllowedForTask();

 private:
  const bool was_allowed_;
};

}  // namespace internal
}  // namespace base

#endif  // BASE_THREADING_THREAD_RESTRICTIONS_H_
