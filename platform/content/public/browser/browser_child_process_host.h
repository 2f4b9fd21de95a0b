#ifndef CONTENT_PUBLIC_BROWSER_BROWSER_CHILD_PROCESS_HOST_H_
#define CONTENT_PUBLIC_BROWSER_BROWSER_CHILD_PROCESS_HOST_H_

#include <memory>

#include "base/command_line.h"
#include "content/browser/child_process_owner.h"
#include "content/public/browser/child_process_data.h"
#include "content/public/common/process_type.h"

namespace content {

// The browser's side of one child process that is not a renderer (GPU,
// utility, network service and the like). Listed by
// BrowserChildProcessHostIterator from creation to destruction. Until its
// child is launched the host's process id is 0.
class BrowserChildProcessHost {
 public:
  static std::unique_ptr<BrowserChildProcessHost> Create(ProcessType process_type);
  static BrowserChildProcessHost* FromID(int child_process_id);

  BrowserChildProcessHost(const BrowserChildProcessHost&) = delete;
  BrowserChildProcessHost& operator=(const BrowserChildProcessHost&) = delete;
  // Kills and reaps a launched child.
  ~BrowserChildProcessHost();

  const ChildProcessData& GetData() const { return data_; }
  void SetName(const std::u16string& name) { data_.name = name; }
  void SetMetricsName(const std::string& metrics_name) { data_.metrics_name = metrics_name; }

  // Starts |command_line| as the child, ending any earlier one. Returns
  // whether it started.
  bool Launch(const base::CommandLine& command_line);

  // Stands the host for |pid| without launching (0: still launching);
  // nothing is ever killed for it.
  void SetProcessForTesting(base::ProcessId pid);

 private:
  explicit BrowserChildProcessHost(ProcessType process_type);
  void SyncProcess();

  ChildProcessData data_;
  internal::ChildProcessOwner owner_;
};

}  // namespace content

#endif  // CONTENT_PUBLIC_BROWSER_BROWSER_CHILD_PROCESS_HOST_H_
