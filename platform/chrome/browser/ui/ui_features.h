#ifndef CHROME_BROWSER_UI_UI_FEATURES_H_
#define CHROME_BROWSER_UI_UI_FEATURES_H_

#include "base/feature_list.h"

namespace features {

// The window builds the unified (new) horizontal tab-strip region.
BASE_DECLARE_FEATURE(kTabStripUnification);

}  // namespace features

#endif  // CHROME_BROWSER_UI_UI_FEATURES_H_
