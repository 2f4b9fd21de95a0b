#ifndef CONTENT_PUBLIC_BROWSER_CHILD_PROCESS_DATA_H_
#define CONTENT_PUBLIC_BROWSER_CHILD_PROCESS_DATA_H_

#include <string>
#include <utility>

#include "base/process/process.h"

namespace content {

// What the browser knows of one non-renderer child process.
struct ChildProcessData {
  explicit ChildProcessData(int process_type, int id);
  ChildProcessData(const ChildProcessData&) = delete;
  ChildProcessData& operator=(const ChildProcessData&) = delete;
  ~ChildProcessData();

  // Invalid (Pid() 0) while the child is still launching.
  const base::Process& GetProcess() const { return process_; }
  void SetProcess(base::Process process) { process_ = std::move(process); }

  // A content::ProcessType.
  int process_type;
  // The browser's own id of the child (not the operating system's).
  int id;
  std::u16string name;
  std::string metrics_name;

 private:
  base::Process process_;
};

}  // namespace content

#endif  // CONTENT_PUBLIC_BROWSER_CHILD_PROCESS_DATA_H_
