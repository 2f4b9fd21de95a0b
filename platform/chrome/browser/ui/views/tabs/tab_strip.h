#ifndef CHROME_BROWSER_UI_VIEWS_TABS_TAB_STRIP_H_
#define CHROME_BROWSER_UI_VIEWS_TABS_TAB_STRIP_H_

#include "base/memory/raw_ptr.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/views/view.h"

class TabStripModel;

// The window's row of tabs: one tab per tab of the model, each with its
// contents' title, the active one filled in the toolbar's colour so that it
// joins the toolbar below it, the others on the strip's background with a
// separator between them. It reads the model whenever it is measured or
// painted.
class TabStrip : public views::View {
  METADATA_HEADER(TabStrip, views::View);

 public:
  static constexpr int kTabWidth = 240;
  static constexpr int kMinTabWidth = 56;
  static constexpr int kTabHeight = 34;

  // |model| may be null (a window being built without a browser).
  explicit TabStrip(TabStripModel* model);
  ~TabStrip() override;

  int GetTabCount() const;
  // Where tab |index| is drawn, in this view's coordinates.
  gfx::Rect GetTabBounds(int index) const;

 protected:
  // views::View:
  gfx::Size CalculatePreferredSize(const views::SizeBounds& available_size) const override;
  void OnPaint(gfx::Canvas* canvas) override;

 private:
  int GetTabWidth() const;

  const raw_ptr<TabStripModel> model_;
};

#endif  // CHROME_BROWSER_UI_VIEWS_TABS_TAB_STRIP_H_
