#ifndef CHROME_BROWSER_UI_TABS_SPLIT_TAB_ID_H_
#define CHROME_BROWSER_UI_TABS_SPLIT_TAB_ID_H_

#include <compare>
#include <cstdint>

namespace split_tabs {

// Names one split of two tabs for the run of the browser.
class SplitTabId {
 public:
  static SplitTabId GenerateNew();

  constexpr SplitTabId() = default;
  friend constexpr auto operator<=>(const SplitTabId&, const SplitTabId&) = default;

  uint64_t value() const { return value_; }

 private:
  explicit constexpr SplitTabId(uint64_t value) : value_(value) {}

  uint64_t value_ = 0;
};

}  // namespace split_tabs

#endif  // CHROME_BROWSER_UI_TABS_SPLIT_TAB_ID_H_
