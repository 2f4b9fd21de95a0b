#ifndef UI_BASE_MOJOM_WINDOW_OPEN_DISPOSITION_MOJOM_H_
#define UI_BASE_MOJOM_WINDOW_OPEN_DISPOSITION_MOJOM_H_

namespace ui::mojom {

// Where an action opens what it opens.
enum class WindowOpenDisposition : int {
  kUnknown = 0,
  kCurrentTab = 1,
  kSingletonTab = 2,
  kNewForegroundTab = 3,
  kNewBackgroundTab = 4,
  kNewPopup = 5,
  kNewWindow = 6,
  kSaveToDisk = 7,
  kOffTheRecord = 8,
  kIgnoreAction = 9,
  kSwitchToTab = 10,
  kNewPictureInPicture = 11,

  // The older spellings, which much of the browser still uses.
  UNKNOWN = kUnknown,
  CURRENT_TAB = kCurrentTab,
  SINGLETON_TAB = kSingletonTab,
  NEW_FOREGROUND_TAB = kNewForegroundTab,
  NEW_BACKGROUND_TAB = kNewBackgroundTab,
  NEW_POPUP = kNewPopup,
  NEW_WINDOW = kNewWindow,
  SAVE_TO_DISK = kSaveToDisk,
  OFF_THE_RECORD = kOffTheRecord,
  IGNORE_ACTION = kIgnoreAction,
  SWITCH_TO_TAB = kSwitchToTab,
  NEW_PICTURE_IN_PICTURE = kNewPictureInPicture,
};

}  // namespace ui::mojom

#endif  // UI_BASE_MOJOM_WINDOW_OPEN_DISPOSITION_MOJOM_H_
