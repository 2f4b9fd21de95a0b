#ifndef CHROME_BROWSER_VORN_VORN_NUDGE_H_
#define CHROME_BROWSER_VORN_VORN_NUDGE_H_

#include "ui/views/view.h"

namespace vorn {

// The contents of the rail's nudge: an orange pill holding the nudge's text
// button followed by its close button. The rail builds it
// (VornAppRail::BuildNudgeView) and owns its popup.
class VornNudgeView : public views::View {
 public:
  VornNudgeView();
  VornNudgeView(const VornNudgeView&) = delete;
  VornNudgeView& operator=(const VornNudgeView&) = delete;
  ~VornNudgeView() override;
};

}  // namespace vorn

#endif  // CHROME_BROWSER_VORN_VORN_NUDGE_H_
