#include "chrome/browser/ui/views/side_panel/side_panel.h"

#include "chrome/browser/ui/color/chrome_color_id.h"
#include "ui/base/metadata/metadata_impl_macros.h"
#include "ui/views/background.h"

SidePanel::SidePanel() {
  SetVisible(false);
  SetBackground(views::CreateSolidBackground(kColorSidePanelBackground));
}

SidePanel::~SidePanel() = default;

gfx::Size SidePanel::CalculatePreferredSize(const views::SizeBounds& available_size) const {
  return gfx::Size(kDefaultWidth, 1);
}

BEGIN_METADATA(SidePanel)
END_METADATA
