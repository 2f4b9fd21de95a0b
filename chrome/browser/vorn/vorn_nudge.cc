/*
 * Defines the nudge view's constructor and destructor out of line.
 */
#include "chrome/browser/vorn/vorn_nudge.h"

namespace vorn {

VornNudgeView::VornNudgeView() = default;
VornNudgeView::~VornNudgeView() = default;

}  // namespace vorn
