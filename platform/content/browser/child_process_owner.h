#ifndef CONTENT_BROWSER_CHILD_PROCESS_OWNER_H_
#define CONTENT_BROWSER_CHILD_PROCESS_OWNER_H_

#include "base/command_line.h"
#include "base/process/process.h"

namespace content::internal {

// Ids of the browser's child process hosts, renderers and others alike: one
// sequence from 1, never reused within a run.
int GenerateChildProcessUniqueId();

// The operating-system process behind a child process host: either one the
// host launched, which it kills and reaps when done with it, or one a test
// named by id, which is never touched.
class ChildProcessOwner {
 public:
  ChildProcessOwner() = default;
  ChildProcessOwner(const ChildProcessOwner&) = delete;
  ChildProcessOwner& operator=(const ChildProcessOwner&) = delete;
  ~ChildProcessOwner();

  // Ends any current process, then starts |command_line|. False (and no
  // process) when it could not be started.
  bool Launch(const base::CommandLine& command_line);
  // Ends any current process, then stands for |pid| without owning it.
  void Adopt(base::ProcessId pid);
  // Kills and reaps a launched child; afterwards there is no process (id 0).
  void Reset();

  // A launched child that has exited on its own (it is not reaped here, so
  // its id cannot pass to another process meanwhile).
  bool HasExited() const;

  const base::Process& process() const { return process_; }
  bool owns_child() const { return owns_child_; }

 private:
  base::Process process_;
  bool owns_child_ = false;
};

}  // namespace content::internal

#endif  // CONTENT_BROWSER_CHILD_PROCESS_OWNER_H_
