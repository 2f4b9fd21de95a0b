#ifndef CONTENT_PUBLIC_BROWSER_RENDER_PROCESS_HOST_H_
#define CONTENT_PUBLIC_BROWSER_RENDER_PROCESS_HOST_H_

#include <memory>
#include <vector>

#include "base/command_line.h"
#include "base/memory/raw_ptr.h"
#include "base/process/process.h"
#include "content/browser/child_process_owner.h"

namespace content {

class BrowserContext;
class RenderFrameHost;

// The browser's side of one renderer process. Every host is listed, in
// creation order, by AllHostsIterator from construction to destruction,
// whether or not its process runs.
//
// A host starts with no process (id 0, not ready). Init launches a real
// child; SetProcessForTesting stands the host for a process id without
// launching or ever killing anything. When the last frame using the host goes
// (its tab was closed or discarded) the renderer goes too: a launched child is
// killed and reaped, and the host is left without a process until the next
// Init.
class RenderProcessHost {
 public:
  // Walks the hosts alive at its creation, skipping any destroyed meanwhile.
  class iterator {
   public:
    iterator(const iterator&) = default;
    iterator& operator=(const iterator&) = default;
    ~iterator();

    bool IsAtEnd() const;
    RenderProcessHost* GetCurrentValue() const;
    int GetCurrentKey() const;
    void Advance();

   private:
    friend class RenderProcessHost;
    explicit iterator(std::vector<int> ids);
    void SkipDestroyed();

    std::vector<int> ids_;
    size_t index_ = 0;
  };

  // Every host, on the UI thread.
  static iterator AllHostsIterator();
  static RenderProcessHost* FromID(int render_process_id);

  explicit RenderProcessHost(BrowserContext* browser_context);
  RenderProcessHost(const RenderProcessHost&) = delete;
  RenderProcessHost& operator=(const RenderProcessHost&) = delete;
  // Kills and reaps a launched renderer. Every frame using the host (every
  // WebContents shown in it) must be gone first.
  ~RenderProcessHost();

  // The browser's own id of this host (not the operating system's).
  int GetID() const { return id_; }
  BrowserContext* GetBrowserContext() const { return browser_context_; }

  // The renderer's process: invalid (Pid() 0) before launch and after the
  // renderer went away.
  const base::Process& GetProcess() const { return owner_.process(); }

  // The process has a handle and its channel to the browser is connected.
  // A launched child that has exited is no longer ready.
  bool IsReady() const;

  // Launches |command_line| (for example the browser's own program with
  // "--type=renderer") as this host's renderer, ending any earlier one.
  // Returns whether it started; the host is ready once it has.
  bool Init(const base::CommandLine& command_line);

  // Ends the renderer: a launched child is killed and reaped. The host stays
  // listed, without a process.
  bool Shutdown(int exit_code);

  // Frames whose renderer side lives in this host's process.
  int GetLiveFrameCountForTesting() const { return live_frames_; }

  // Stands the host for |pid| (0 for "still launching") without launching a
  // child: nothing is ever killed for it. |channel_connected| false gives a
  // process that is not ready yet.
  void SetProcessForTesting(base::ProcessId pid, bool channel_connected = true);

 private:
  friend class RenderFrameHost;
  // A frame is bound to its host for its whole life; it is live while its
  // renderer side exists. The last live frame going takes the renderer.
  void BindFrame();
  void UnbindFrame();
  void AddLiveFrame();
  void RemoveLiveFrame();

  const int id_;
  const raw_ptr<BrowserContext> browser_context_;
  internal::ChildProcessOwner owner_;
  bool channel_connected_ = false;
  int bound_frames_ = 0;
  int live_frames_ = 0;
};

}  // namespace content

#endif  // CONTENT_PUBLIC_BROWSER_RENDER_PROCESS_HOST_H_
