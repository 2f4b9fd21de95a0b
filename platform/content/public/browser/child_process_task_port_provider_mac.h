#ifndef CONTENT_PUBLIC_BROWSER_CHILD_PROCESS_TASK_PORT_PROVIDER_MAC_H_
#define CONTENT_PUBLIC_BROWSER_CHILD_PROCESS_TASK_PORT_PROVIDER_MAC_H_

#include "base/no_destructor.h"
#include "base/process/port_provider_mac.h"

namespace content {

// Hands out the task ports of the browser's children, which macOS needs for
// reading another process's metrics. Linux reads /proc, so this provides
// nothing; it exists so that metrics are made the same way on both.
class ChildProcessTaskPortProvider : public base::PortProvider {
 public:
  static ChildProcessTaskPortProvider* GetInstance();

  ChildProcessTaskPortProvider(const ChildProcessTaskPortProvider&) = delete;
  ChildProcessTaskPortProvider& operator=(const ChildProcessTaskPortProvider&) = delete;

 private:
  friend class base::NoDestructor<ChildProcessTaskPortProvider>;
  ChildProcessTaskPortProvider() = default;
  ~ChildProcessTaskPortProvider() override = default;
};

}  // namespace content

#endif  // CONTENT_PUBLIC_BROWSER_CHILD_PROCESS_TASK_PORT_PROVIDER_MAC_H_
