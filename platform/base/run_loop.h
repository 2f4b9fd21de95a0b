#ifndef BASE_RUN_LOOP_H_
#define BASE_RUN_LOOP_H_

#include <atomic>
#include <memory>

#include "base/functional/callback.h"

namespace base {

// Runs the calling thread's tasks until Quit(). With a mock clock an idle
// loop moves time forward to the next delayed task.
class RunLoop {
 public:
  RunLoop();
  RunLoop(const RunLoop&) = delete;
  RunLoop& operator=(const RunLoop&) = delete;
  ~RunLoop();

  void Run();
  // Runs every task that is ready now, and those they post, then returns.
  void RunUntilIdle();
  // Safe from any thread.
  void Quit();
  void QuitWhenIdle();
  RepeatingClosure QuitClosure();
  RepeatingClosure QuitWhenIdleClosure();

 private:
  struct QuitState {
    std::atomic<bool> quit{false};
    std::atomic<bool> quit_when_idle{false};
  };
  std::shared_ptr<QuitState> state_;
};

}  // namespace base

#endif  // BASE_RUN_LOOP_H_
