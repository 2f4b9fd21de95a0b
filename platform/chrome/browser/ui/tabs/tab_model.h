/*
 * Ties one contents to the split it is in, if any. TabStripModel creates one per tab and writes
 * the split id when a split is made or ended; features read it through TabInterface.
 */
#ifndef CHROME_BROWSER_UI_TABS_TAB_MODEL_H_
#define CHROME_BROWSER_UI_TABS_TAB_MODEL_H_

#include <optional>

#include "base/memory/raw_ptr.h"
#include "chrome/browser/ui/tabs/public/tab_interface.h"

namespace tabs {

// The tab strip's record of one tab. The strip owns it and its contents.
class TabModel : public TabInterface {
 public:
  explicit TabModel(content::WebContents* contents) : contents_(contents) {}
  TabModel(const TabModel&) = delete;
  TabModel& operator=(const TabModel&) = delete;
  ~TabModel() override = default;

  // TabInterface:
  content::WebContents* GetContents() const override { return contents_; }
  bool IsSplit() const override { return split_.has_value(); }
  std::optional<split_tabs::SplitTabId> GetSplit() const override { return split_; }

  // Changes this tab's side only; the strip must update the partner and its own split map as well.
  void set_split(std::optional<split_tabs::SplitTabId> split) { split_ = split; }

 private:
  const raw_ptr<content::WebContents> contents_;
  std::optional<split_tabs::SplitTabId> split_;
};

}  // namespace tabs

#endif  // CHROME_BROWSER_UI_TABS_TAB_MODEL_H_
