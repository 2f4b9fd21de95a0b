/*
 * Defines kTabStripUnification, which stays off unless the feature list enables it.
 */
#include "chrome/browser/ui/ui_features.h"

namespace features {

BASE_FEATURE(kTabStripUnification, "TabStripUnification", base::FEATURE_DISABLED_BY_DEFAULT);

}  // namespace features
