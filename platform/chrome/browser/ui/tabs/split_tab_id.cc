#include "chrome/browser/ui/tabs/split_tab_id.h"

namespace split_tabs {

// static
SplitTabId SplitTabId::GenerateNew() {
  // UI thread only, as every tab strip; 0 is never handed out.
  static uint64_t last = 0;
  return SplitTabId(++last);
}

}  // namespace split_tabs
