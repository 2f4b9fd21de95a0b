/*
 * Fills its bounds with the toolbar colour; it sets no size or position of its own, which come
 * from the parent's layout.
 */
#include "chrome/browser/ui/views/frame/multi_contents_background_view.h"

#include "chrome/browser/ui/color/chrome_color_id.h"
#include "ui/base/metadata/metadata_impl_macros.h"
#include "ui/views/background.h"

MultiContentsBackgroundView::MultiContentsBackgroundView(BrowserView* browser_view)
    : browser_view_(browser_view) {
  SetBackground(views::CreateSolidBackground(kColorToolbar));
}

MultiContentsBackgroundView::~MultiContentsBackgroundView() = default;

BEGIN_METADATA(MultiContentsBackgroundView)
END_METADATA
