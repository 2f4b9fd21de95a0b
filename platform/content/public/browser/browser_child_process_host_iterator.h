#ifndef CONTENT_PUBLIC_BROWSER_BROWSER_CHILD_PROCESS_HOST_ITERATOR_H_
#define CONTENT_PUBLIC_BROWSER_BROWSER_CHILD_PROCESS_HOST_ITERATOR_H_

#include <vector>

namespace content {

class BrowserChildProcessHost;
struct ChildProcessData;

// Walks the browser's non-renderer child process hosts alive when it was
// made, in creation order, skipping any destroyed meanwhile. Only on the UI
// thread (checked).
//
//   for (BrowserChildProcessHostIterator it; !it.Done(); ++it)
//     Use(it.GetData().GetProcess().Pid());
class BrowserChildProcessHostIterator {
 public:
  BrowserChildProcessHostIterator();
  // Only hosts of this content::ProcessType.
  explicit BrowserChildProcessHostIterator(int type);
  BrowserChildProcessHostIterator(const BrowserChildProcessHostIterator&) = delete;
  BrowserChildProcessHostIterator& operator=(const BrowserChildProcessHostIterator&) = delete;
  ~BrowserChildProcessHostIterator();

  // Moves to the next host; false when there is none.
  bool operator++();
  bool Done();
  const ChildProcessData& GetData();
  BrowserChildProcessHost* GetHost();

 private:
  void Init(bool all_types, int type);
  void SkipDestroyed();

  std::vector<int> ids_;
  size_t index_ = 0;
};

}  // namespace content

#endif  // CONTENT_PUBLIC_BROWSER_BROWSER_CHILD_PROCESS_HOST_ITERATOR_H_
