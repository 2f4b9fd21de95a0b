/*
 * Creates a contents whose main frame is live in the given process host from the start, and tracks
 * its visibility, when it was last in front, and discarding. WasShown(), WasHidden() and
 * WasOccluded() all go through SetVisibility(), which decides whether the time is renewed.
 * Discard() is one-way: nothing clears was_discarded_, and from then on the sound and form setters
 * can only store false.
 */
#include "content/public/browser/web_contents.h"

#include "base/check.h"
#include "base/no_destructor.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/render_process_host.h"

namespace content {

WebContents::CreateParams::CreateParams(BrowserContext* context,
                                        RenderProcessHost* render_process_host)
    : browser_context(context), render_process_host(render_process_host) {}

// static
std::unique_ptr<WebContents> WebContents::Create(const CreateParams& params) {
  return std::unique_ptr<WebContents>(new WebContents(params));
}

WebContents::WebContents(const CreateParams& params)
    : browser_context_(params.browser_context),
      primary_main_frame_(new RenderFrameHost(params.render_process_host)),
      controller_(params.browser_context),
      visibility_(params.initially_hidden ? Visibility::HIDDEN : Visibility::VISIBLE),
      last_active_time_ticks_(base::TimeTicks::Now()) {}

WebContents::~WebContents() {
  // The frame goes before the user data that others attached, as it is the
  // contents' own part.
  primary_main_frame_.reset();
}

const std::u16string& WebContents::GetTitle() const {
  // The title is returned by reference, so the empty one needs storage that outlives the call.
  static const base::NoDestructor<std::u16string> kNoTitle;
  NavigationEntry* entry = controller_.GetLastCommittedEntry();
  return entry ? entry->GetTitleForDisplay() : *kNoTitle;
}

void WebContents::WasShown() {
  SetVisibility(Visibility::VISIBLE);
}

void WebContents::WasHidden() {
  SetVisibility(Visibility::HIDDEN);
}

void WebContents::WasOccluded() {
  SetVisibility(Visibility::OCCLUDED);
}

// Hiding a visible contents at 1 s stores 1 s, occluding it at 2 s keeps that, and showing it at 4
// s stores 4 s.
void WebContents::SetVisibility(Visibility visibility) {
  if (visibility == visibility_)
    return;
  // Hidden and occluded are both "in the background": moving between them
  // does not restart the time spent there.
  if (visibility == Visibility::VISIBLE || visibility_ == Visibility::VISIBLE)
    last_active_time_ticks_ = base::TimeTicks::Now();
  visibility_ = visibility;
}

void WebContents::SetIsCurrentlyAudibleForTesting(bool audible) {
  audible_ = audible && !was_discarded_;
}

void WebContents::SetHadFormInteractionForTesting(bool had_form_interaction) {
  had_form_interaction_ = had_form_interaction && !was_discarded_;
}

void WebContents::SetLastActiveTimeTicksForTesting(base::TimeTicks time) {
  last_active_time_ticks_ = time;
}

void WebContents::Discard() {
  if (was_discarded_)
    return;
  was_discarded_ = true;
  audible_ = false;
  had_form_interaction_ = false;
  // May end the renderer process before returning, if this was the host's last live frame. The
  // frame object stays, so GetPrimaryMainFrame() still returns it.
  primary_main_frame_->ReleaseRenderFrame();
}

}  // namespace content
