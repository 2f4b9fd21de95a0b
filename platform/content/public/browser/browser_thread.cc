#include "content/public/browser/browser_thread.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace content {

// static
bool BrowserThread::CurrentlyOn(ID identifier) {
  // Linux gives a process's main thread the process's own id.
  const bool on_main_thread = static_cast<pid_t>(syscall(SYS_gettid)) == getpid();
  switch (identifier) {
    case UI:
      return on_main_thread;
    case IO:
    case ID_COUNT:
      return false;
  }
  return false;
}

}  // namespace content
