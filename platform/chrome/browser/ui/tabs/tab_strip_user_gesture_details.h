#ifndef CHROME_BROWSER_UI_TABS_TAB_STRIP_USER_GESTURE_DETAILS_H_
#define CHROME_BROWSER_UI_TABS_TAB_STRIP_USER_GESTURE_DETAILS_H_

#include "base/time/time.h"

// What the user did to change the tab strip's selection, if anything.
struct TabStripUserGestureDetails {
  enum class GestureType {
    kMouse = 0,
    kTouch = 1,
    kWheel = 2,
    kKeyboard = 3,
    kOther = 4,
    kTabMenu = 5,
    kNone = 6,
  };

  explicit TabStripUserGestureDetails(GestureType type,
                                      base::TimeTicks time_stamp = base::TimeTicks::Now())
      : type(type), time_stamp(time_stamp) {}

  GestureType type;
  base::TimeTicks time_stamp;
};

#endif  // CHROME_BROWSER_UI_TABS_TAB_STRIP_USER_GESTURE_DETAILS_H_
