#ifndef CHROME_BROWSER_UI_VIEWS_SIDE_PANEL_SIDE_PANEL_REGISTRY_H_
#define CHROME_BROWSER_UI_VIEWS_SIDE_PANEL_SIDE_PANEL_REGISTRY_H_

#include <memory>
#include <vector>

#include "chrome/browser/ui/views/side_panel/side_panel_entry.h"

namespace content {
class WebContents;
}

// The side-panel entries of one tab or of one window, at most one a key.
class SidePanelRegistry {
 public:
  // The registry of |web_contents|'s own entries, made on first use; it
  // lives as long as the contents.
  static SidePanelRegistry* GetDeprecated(content::WebContents* web_contents);

  SidePanelRegistry();
  SidePanelRegistry(const SidePanelRegistry&) = delete;
  SidePanelRegistry& operator=(const SidePanelRegistry&) = delete;
  ~SidePanelRegistry();

  // Null when nothing is registered under |key|.
  SidePanelEntry* GetEntryForKey(const SidePanelEntry::Key& key) const;
  // Returns false, keeping the entry already there, when |key| is taken.
  bool Register(std::unique_ptr<SidePanelEntry> entry);

 private:
  std::vector<std::unique_ptr<SidePanelEntry>> entries_;
};

#endif  // CHROME_BROWSER_UI_VIEWS_SIDE_PANEL_SIDE_PANEL_REGISTRY_H_
