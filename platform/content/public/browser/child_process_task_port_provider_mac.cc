/*
 * Keeps one provider for the whole process, built on the first call and never destroyed.
 */
#include "content/public/browser/child_process_task_port_provider_mac.h"

namespace content {

// static
ChildProcessTaskPortProvider* ChildProcessTaskPortProvider::GetInstance() {
  static base::NoDestructor<ChildProcessTaskPortProvider> instance;
  return instance.get();
}

}  // namespace content
