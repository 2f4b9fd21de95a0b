/*
 * Lays out and paints a row of equally wide tabs straight from the tab model. The count and the
 * strip's width give the tab width, which gives each tab's bounds, and painting walks those bounds
 * from left to right. No tab state is kept here, so bounds hold only until the model or the
 * strip's size changes.
 */
#include "chrome/browser/ui/views/tabs/tab_strip.h"

#include <algorithm>

#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "content/public/browser/web_contents.h"
#include "ui/base/metadata/metadata_impl_macros.h"
#include "ui/color/color_variant.h"
#include "ui/gfx/canvas.h"
#include "ui/views/controls/label_text.h"

namespace {

constexpr float kTabCornerRadius = 8;
constexpr int kSeparatorHeight = 16;
// Space between a tab's edges and its title.
constexpr int kTitleInset = 12;

}  // namespace

TabStrip::TabStrip(TabStripModel* model) : model_(model) {}

TabStrip::~TabStrip() = default;

int TabStrip::GetTabCount() const {
  return model_ ? model_->count() : 0;
}

int TabStrip::GetTabWidth() const {
  const int count = GetTabCount();
  if (count == 0)
    return 0;
  // Tabs shrink to share a narrow strip, down to a minimum.
  if (width() <= 0)
    return kTabWidth;
  // Three tabs in 300 pixels get 100 each. In 90 pixels the share of 30 is raised to 56, so the
  // last tabs run past the strip's right edge.
  return std::clamp(width() / count, kMinTabWidth, kTabWidth);
}

gfx::Rect TabStrip::GetTabBounds(int index) const {
  const int tab_width = GetTabWidth();
  const int tab_height = std::min(kTabHeight, height() > 0 ? height() : kTabHeight);
  // Tabs sit on the strip's bottom edge: a height of 40 puts them at y 6, while a height of 20
  // shrinks them to 20 at y 0.
  return gfx::Rect(index * tab_width, std::max(0, height() - tab_height), tab_width, tab_height);
}

gfx::Size TabStrip::CalculatePreferredSize(const views::SizeBounds& available_size) const {
  return gfx::Size(GetTabCount() * kTabWidth, kTabHeight);
}

void TabStrip::OnPaint(gfx::Canvas* canvas) {
  View::OnPaint(canvas);
  const int count = GetTabCount();
  // A null model also counts as zero tabs, so |model_| can be dereferenced below.
  if (!count)
    return;
  const ui::ColorProvider* colors = GetColorProvider();
  const SkColor active = ui::ColorVariant(kColorToolbar).ResolveToSkColor(colors);
  const SkColor separator = ui::ColorVariant(kColorToolbarButtonIcon).ResolveToSkColor(colors);
  const SkColor title_color = separator;
  const int active_index = model_->active_index();
  for (int i = 0; i < count; ++i) {
    const gfx::Rect tab = GetTabBounds(i);
    if (i == active_index) {
      // Rounded at the top only: the tab runs into the toolbar.
      canvas->FillRoundRect(tab, kTabCornerRadius, active);
      canvas->FillRect(gfx::Rect(tab.x(), tab.bottom() - static_cast<int>(kTabCornerRadius),
                                 tab.width(), static_cast<int>(kTabCornerRadius)),
                       active);
    } else if (i + 1 != active_index && i + 1 < count) {
      // With four tabs and tab 2 active, only tab 0 gets a separator: tab 1 touches the active tab
      // and tab 3 is the last.
      canvas->FillRect(gfx::Rect(tab.right() - 1, tab.y() + (tab.height() - kSeparatorHeight) / 2,
                                 1, kSeparatorHeight),
                       separator);
    }
    // Every tab shows its title, cut at its own edges.
    content::WebContents* contents = model_->GetWebContentsAt(i);
    gfx::Rect title_bounds = tab;
    title_bounds.Inset(gfx::Insets::TLBR(0, kTitleInset, 0, kTitleInset));
    if (!contents || title_bounds.IsEmpty())
      continue;
    // Without the save and restore, this tab's clip would still apply to the tabs painted after
    // it.
    canvas->Save();
    canvas->ClipRect(title_bounds);
    views::DrawLabelText(canvas, contents->GetTitle(), title_color, title_bounds, gfx::ALIGN_LEFT);
    canvas->Restore();
  }
}

BEGIN_METADATA(TabStrip)
END_METADATA
