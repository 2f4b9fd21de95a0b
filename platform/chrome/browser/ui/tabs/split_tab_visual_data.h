#ifndef CHROME_BROWSER_UI_TABS_SPLIT_TAB_VISUAL_DATA_H_
#define CHROME_BROWSER_UI_TABS_SPLIT_TAB_VISUAL_DATA_H_

namespace split_tabs {

// How the two halves of a split share the contents area.
enum class SplitTabLayout {
  // Side by side.
  kVertical = 0,
  // One above the other.
  kHorizontal = 1,
};

class SplitTabVisualData {
 public:
  SplitTabVisualData() = default;
  explicit SplitTabVisualData(SplitTabLayout split_layout, double split_ratio = 0.5)
      : split_layout_(split_layout), split_ratio_(split_ratio) {}

  SplitTabLayout split_layout() const { return split_layout_; }
  // The share of the first tab, 0 to 1.
  double split_ratio() const { return split_ratio_; }

 private:
  SplitTabLayout split_layout_ = SplitTabLayout::kVertical;
  double split_ratio_ = 0.5;
};

}  // namespace split_tabs

#endif  // CHROME_BROWSER_UI_TABS_SPLIT_TAB_VISUAL_DATA_H_
