#ifndef CONTENT_PUBLIC_BROWSER_WEB_CONTENTS_H_
#define CONTENT_PUBLIC_BROWSER_WEB_CONTENTS_H_

#include <memory>
#include <string>

#include "base/memory/raw_ptr.h"
#include "base/memory/weak_ptr.h"
#include "base/supports_user_data.h"
#include "base/time/time.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/visibility.h"

namespace content {

class BrowserContext;
class RenderFrameHost;
class RenderProcessHost;

// One page (a tab's contents). Its primary main frame lives in a renderer
// process host, which may be shared with other contents and must outlive
// them.
//
// Besides visibility, the contents carries what the browser learns from the
// renderer and that tab discarding weighs: whether it is playing sound,
// whether the user typed into a form that was not submitted, and when it was
// last in front of the user.
class WebContents : public base::SupportsUserData {
 public:
  struct CreateParams {
    CreateParams(BrowserContext* context, RenderProcessHost* render_process_host);

    raw_ptr<BrowserContext> browser_context;
    // Hosts the primary main frame; required.
    raw_ptr<RenderProcessHost> render_process_host;
    // A contents made for a background tab starts hidden, others visible.
    bool initially_hidden = false;
  };

  static std::unique_ptr<WebContents> Create(const CreateParams& params);

  WebContents(const WebContents&) = delete;
  WebContents& operator=(const WebContents&) = delete;
  ~WebContents() override;

  BrowserContext* GetBrowserContext() const { return browser_context_; }
  RenderFrameHost* GetPrimaryMainFrame() const { return primary_main_frame_.get(); }

  // The tab's history.
  NavigationController& GetController() { return controller_; }
  const NavigationController& GetController() const { return controller_; }
  // The title the tab shows: the last committed entry's display title,
  // empty before anything committed.
  const std::u16string& GetTitle() const;

  Visibility GetVisibility() const { return visibility_; }
  void WasShown();
  void WasHidden();
  void WasOccluded();

  bool IsCurrentlyAudible() const { return audible_; }
  // What the audio stream monitor would report.
  void SetIsCurrentlyAudibleForTesting(bool audible);

  // The user changed a form field that was not submitted since.
  bool HadFormInteraction() const { return had_form_interaction_; }
  void SetHadFormInteractionForTesting(bool had_form_interaction);

  // When the contents was last in front of the user: when it last became
  // visible, or stopped being visible; its creation time until then. For a
  // contents in the background this is when it went there.
  base::TimeTicks GetLastActiveTimeTicks() const { return last_active_time_ticks_; }
  void SetLastActiveTimeTicksForTesting(base::TimeTicks time);

  // Discarding drops the page's renderer side but keeps the contents (and
  // its place in the tab strip); the renderer process goes away when no
  // other frame uses it. Sound and unsaved form input go with the page.
  void Discard();
  bool WasDiscarded() const { return was_discarded_; }

  base::WeakPtr<WebContents> GetWeakPtr() { return weak_factory_.GetWeakPtr(); }

 private:
  explicit WebContents(const CreateParams& params);
  void SetVisibility(Visibility visibility);

  const raw_ptr<BrowserContext> browser_context_;
  std::unique_ptr<RenderFrameHost> primary_main_frame_;
  NavigationController controller_;
  Visibility visibility_;
  bool audible_ = false;
  bool had_form_interaction_ = false;
  bool was_discarded_ = false;
  base::TimeTicks last_active_time_ticks_;
  base::WeakPtrFactory<WebContents> weak_factory_{this};
};

}  // namespace content

#endif  // CONTENT_PUBLIC_BROWSER_WEB_CONTENTS_H_
