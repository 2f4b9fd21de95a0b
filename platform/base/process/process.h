#ifndef BASE_PROCESS_PROCESS_H_
#define BASE_PROCESS_PROCESS_H_

#include "base/process/process_handle.h"
#include "base/time/time.h"

namespace base {

// A process known by its id. A default one is invalid and has id 0.
class Process {
 public:
  Process() = default;
  explicit Process(ProcessHandle handle) : handle_(handle) {}
  Process(Process&& other) noexcept;
  Process& operator=(Process&& other) noexcept;
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() = default;

  static Process Current();
  static Process Open(ProcessId pid) { return Process(pid); }

  bool IsValid() const { return handle_ != kNullProcessHandle; }
  ProcessHandle Handle() const { return handle_; }
  ProcessId Pid() const { return handle_; }
  Process Duplicate() const { return Process(handle_); }
  bool is_current() const;

  // Kills the process; with |wait|, also reaps the child.
  bool Terminate(int exit_code, bool wait) const;
  // Waits for a child to exit; false on timeout.
  bool WaitForExitWithTimeout(TimeDelta timeout, int* exit_code) const;
  void Close() { handle_ = kNullProcessHandle; }

 private:
  ProcessHandle handle_ = kNullProcessHandle;
};

}  // namespace base

#endif  // BASE_PROCESS_PROCESS_H_
