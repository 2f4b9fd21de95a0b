#ifndef CONTENT_PUBLIC_BROWSER_RENDER_FRAME_HOST_H_
#define CONTENT_PUBLIC_BROWSER_RENDER_FRAME_HOST_H_

#include "base/memory/raw_ptr.h"

namespace content {

class RenderProcessHost;
class WebContents;

// The browser's side of one frame. A WebContents owns its primary main frame.
// The frame keeps its process host for its whole life; it is live while its
// renderer side exists (not after the tab was discarded).
class RenderFrameHost {
 public:
  RenderFrameHost(const RenderFrameHost&) = delete;
  RenderFrameHost& operator=(const RenderFrameHost&) = delete;
  ~RenderFrameHost();

  RenderProcessHost* GetProcess() const { return process_; }
  bool IsRenderFrameLive() const { return live_; }

 private:
  friend class WebContents;
  explicit RenderFrameHost(RenderProcessHost* process);
  // The renderer side goes away; the frame stays, bound to its host.
  void ReleaseRenderFrame();

  const raw_ptr<RenderProcessHost> process_;
  bool live_ = true;
};

}  // namespace content

#endif  // CONTENT_PUBLIC_BROWSER_RENDER_FRAME_HOST_H_
