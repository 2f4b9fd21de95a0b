#include "chrome/browser/ui/views/frame/contents_container_view.h"

#include "ui/base/metadata/metadata_impl_macros.h"
#include "ui/color/color_id.h"
#include "ui/views/background.h"

ContentsContainerView::ContentsContainerView() {
  SetBackground(views::CreateSolidBackground(ui::kColorPrimaryBackground));
}

ContentsContainerView::~ContentsContainerView() = default;

BEGIN_METADATA(ContentsContainerView)
END_METADATA
