/*
 * Paints one contents pane: a solid page background with a title label on top of it. Setting a
 * title fills and shows the label, an empty one hides it, and each change invalidates the layout,
 * which puts the label across the pane's full width.
 */
#include "chrome/browser/ui/views/frame/contents_container_view.h"

#include <algorithm>

#include "ui/base/metadata/metadata_impl_macros.h"
#include "ui/color/color_id.h"
#include "ui/views/background.h"
#include "ui/views/controls/label.h"

namespace {

// A light grey band, as the platform's mini toolbar of a split half.
constexpr SkColor kTitleStripColor = 0xFFE8EAED;

}  // namespace

ContentsContainerView::ContentsContainerView() {
  SetBackground(views::CreateSolidBackground(ui::kColorPrimaryBackground));
  title_ = AddChildView(std::make_unique<views::Label>());
  title_->SetHorizontalAlignment(gfx::ALIGN_LEFT);
  title_->SetBackground(views::CreateSolidBackground(kTitleStripColor));
  title_->SetVisible(false);
}

void ContentsContainerView::SetTabTitle(const std::u16string& title) {
  title_->SetText(title);
  title_->SetVisible(!title.empty());
  InvalidateLayout();
}

const std::u16string& ContentsContainerView::GetTabTitle() const {
  return title_->GetText();
}

void ContentsContainerView::Layout() {
  // The min keeps the strip inside a short pane: at height 10 the strip is 10 high, not 24.
  title_->SetBounds(0, 0, width(), std::min(kTitleStripHeight, height()));
  views::View::Layout();
}

ContentsContainerView::~ContentsContainerView() = default;

BEGIN_METADATA(ContentsContainerView)
END_METADATA
