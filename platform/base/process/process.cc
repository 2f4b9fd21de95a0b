/*
 * Kills, polls and reaps processes by id. A Process object does not own the process it names:
 * destroying the object neither kills nor reaps anything.
 */
#include "base/process/process.h"

#include <errno.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <utility>

namespace base {

ProcessId GetCurrentProcId() {
  return getpid();
}

ProcessHandle GetCurrentProcessHandle() {
  return getpid();
}

Process::Process(Process&& other) noexcept : handle_(std::exchange(other.handle_, 0)) {}

Process& Process::operator=(Process&& other) noexcept {
  handle_ = std::exchange(other.handle_, 0);
  return *this;
}

Process Process::Current() {
  return Process(getpid());
}

bool Process::is_current() const {
  return handle_ == getpid();
}

bool Process::Terminate(int exit_code, bool wait) const {
  // An invalid handle must stop here, since kill() with id 0 signals the caller's whole process
  // group.
  if (!IsValid() || is_current())
    return false;
  // ESRCH means the process is already gone, which counts as success.
  if (kill(handle_, SIGKILL) != 0 && errno != ESRCH)
    return false;
  if (wait) {
    int status;
    while (waitpid(handle_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  return true;
}

bool Process::WaitForExitWithTimeout(TimeDelta timeout, int* exit_code) const {
  TimeTicks deadline = subtle::TimeTicksNowIgnoringOverride() + timeout;
  while (true) {
    int status = 0;
    pid_t r = waitpid(handle_, &status, WNOHANG);
    if (r == handle_) {
      // A child that calls exit(3) yields 3; one killed by a signal has no exit status and yields
      // -1.
      if (exit_code)
        *exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      return true;
    }
    if (r < 0 && errno != EINTR)
      return false;
    // Tested after waitpid(), so even a zero timeout looks at the child once.
    if (subtle::TimeTicksNowIgnoringOverride() >= deadline)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace base
