#ifndef CHROME_BROWSER_UI_VIEWS_SIDE_PANEL_SIDE_PANEL_ENTRY_ID_H_
#define CHROME_BROWSER_UI_VIEWS_SIDE_PANEL_SIDE_PANEL_ENTRY_ID_H_

#include <string>

// The kinds of side-panel entries, by number. Extensions all share kExtension
// and are told apart by their id in the entry's key.
#define SIDE_PANEL_ENTRY_IDS(V) \
  V(kReadingList, 0)            \
  V(kBookmarks, 1)              \
  V(kHistoryClusters, 2)        \
  V(kReadAnything, 3)           \
  V(kUserNote, 4)               \
  V(kFeed, 5)                   \
  V(kSideSearch, 6)             \
  V(kLens, 7)                   \
  V(kAssistant, 8)              \
  V(kAboutThisSite, 9)          \
  V(kCustomizeChrome, 10)       \
  V(kSearchCompanion, 11)       \
  V(kShoppingInsights, 12)      \
  V(kLensOverlayResults, 13)    \
  V(kPerformance, 14)           \
  V(kPriceInsights, 15)         \
  V(kHistory, 16)               \
  V(kMerchantTrust, 17)         \
  V(kGlic, 18)                  \
  V(kWebView, 19)               \
  V(kSearchHistory, 20)         \
  V(kComments, 21)              \
  V(kDownloads, 22)             \
  V(kExtension, 23)

enum class SidePanelEntryId {
#define SIDE_PANEL_ENTRY_ID_ENUM(name, value) name = value,
  SIDE_PANEL_ENTRY_IDS(SIDE_PANEL_ENTRY_ID_ENUM)
#undef SIDE_PANEL_ENTRY_ID_ENUM
};

// The id's name as written in code, "kExtension" for kExtension: the key of
// the id's saved width in "side_panel.id_to_width".
std::string SidePanelEntryIdToString(SidePanelEntryId id);

#endif  // CHROME_BROWSER_UI_VIEWS_SIDE_PANEL_SIDE_PANEL_ENTRY_ID_H_
