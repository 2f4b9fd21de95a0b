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
};

}  // namespace ui::mojom

#endif  // UI_BASE_MOJOM_WINDOW_OPEN_DISPOSITION_MOJOM_H_
