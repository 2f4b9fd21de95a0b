#ifndef CONTENT_PUBLIC_BROWSER_BROWSER_THREAD_H_
#define CONTENT_PUBLIC_BROWSER_BROWSER_THREAD_H_

#include "base/check.h"

namespace content {

// The browser process's named threads. The UI thread is the process's main
// thread: the one that runs the browser's main loop (and a test's body).
class BrowserThread {
 public:
  enum ID { UI, IO, ID_COUNT };

  BrowserThread() = delete;

  static bool CurrentlyOn(ID identifier);
};

}  // namespace content

#define DCHECK_CURRENTLY_ON(thread_identifier)                       \
  DCHECK(::content::BrowserThread::CurrentlyOn(thread_identifier))   \
      << "must be called on the browser's " #thread_identifier " thread"

#endif  // CONTENT_PUBLIC_BROWSER_BROWSER_THREAD_H_
