/*
 * Ties a frame to its process host through two counts: bound from constructor to destructor, and
 * live until the renderer side is released, which may come earlier.
 */
#include "content/public/browser/render_frame_host.h"

#include "base/check.h"
#include "content/public/browser/render_process_host.h"

namespace content {

RenderFrameHost::RenderFrameHost(RenderProcessHost* process) : process_(process) {
  CHECK(process_) << "a frame needs a renderer process host";
  process_->BindFrame();
  process_->AddLiveFrame();
}

RenderFrameHost::~RenderFrameHost() {
  ReleaseRenderFrame();
  process_->UnbindFrame();
}

void RenderFrameHost::ReleaseRenderFrame() {
  if (!live_)
    return;
  live_ = false;
  process_->RemoveLiveFrame();
}

}  // namespace content
