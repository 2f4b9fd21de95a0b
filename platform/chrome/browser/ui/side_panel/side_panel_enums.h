#ifndef CHROME_BROWSER_UI_SIDE_PANEL_SIDE_PANEL_ENUMS_H_
#define CHROME_BROWSER_UI_SIDE_PANEL_SIDE_PANEL_ENUMS_H_

// Why the side panel stopped showing an entry.
enum class SidePanelEntryHideReason {
  // The panel was closed.
  kSidePanelClosed = 0,
  // Another entry took its place.
  kReplaced = 1,
  // Its tab went to the background.
  kBackgrounded = 2,
};

// What opened the side panel, for the platform's metrics.
enum class SidePanelOpenTrigger {
  kToolbarButton = 0,
  kAppMenu = 1,
  kExtension = 2,
  kOther = 3,
};

#endif  // CHROME_BROWSER_UI_SIDE_PANEL_SIDE_PANEL_ENUMS_H_
