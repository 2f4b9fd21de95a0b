#include "content/browser/child_process_owner.h"

#include <errno.h>
#include <sys/wait.h>

#include "base/process/launch.h"

namespace content::internal {

int GenerateChildProcessUniqueId() {
  static int last_id = 0;
  return ++last_id;
}

ChildProcessOwner::~ChildProcessOwner() {
  Reset();
}

bool ChildProcessOwner::Launch(const base::CommandLine& command_line) {
  Reset();
  process_ = base::LaunchProcess(command_line, base::LaunchOptions());
  owns_child_ = process_.IsValid();
  return owns_child_;
}

void ChildProcessOwner::Adopt(base::ProcessId pid) {
  Reset();
  process_ = base::Process(pid);
}

void ChildProcessOwner::Reset() {
  if (owns_child_ && process_.IsValid())
    process_.Terminate(0, /*wait=*/true);
  process_.Close();
  owns_child_ = false;
}

bool ChildProcessOwner::HasExited() const {
  if (!owns_child_ || !process_.IsValid())
    return false;
  siginfo_t info = {};
  int result;
  do {
    result = waitid(P_PID, static_cast<id_t>(process_.Pid()), &info, WEXITED | WNOHANG | WNOWAIT);
  } while (result < 0 && errno == EINTR);
  // No such child any more counts as exited; otherwise a filled-in id means
  // the child is waiting to be reaped.
  return result < 0 || info.si_pid == process_.Pid();
}

}  // namespace content::internal
