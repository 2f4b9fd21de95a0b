#include "chrome/browser/ui/views/side_panel/side_panel.h"

#include "base/values.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "components/prefs/pref_service.h"
#include "ui/base/metadata/metadata_impl_macros.h"
#include "ui/views/background.h"

namespace {

const char kSidePanelIdToWidth[] = "side_panel.id_to_width";

}  // namespace

SidePanel::SidePanel() {
  SetVisible(false);
  SetBackground(views::CreateSolidBackground(kColorSidePanelBackground));
}

SidePanel::~SidePanel() = default;

void SidePanel::SetShownEntry(std::optional<SidePanelEntry::Id> id, int default_content_width) {
  shown_entry_id_ = id;
  shown_entry_default_width_ = id ? default_content_width : 0;
}

void SidePanel::UpdateWidthOnEntryChanged() {
  if (!shown_entry_id_)
    return;
  int width = shown_entry_default_width_;
  if (profile_prefs_ && profile_prefs_->FindPreference(kSidePanelIdToWidth)) {
    const std::optional<int> saved = profile_prefs_->GetDict(kSidePanelIdToWidth)
                                         .FindInt(SidePanelEntryIdToString(*shown_entry_id_));
    // Only a width the user could have dragged to counts.
    if (saved && *saved > 0)
      width = *saved;
  }
  SetPreferredSize(gfx::Size(width, 1));
}

gfx::Size SidePanel::CalculatePreferredSize(const views::SizeBounds& available_size) const {
  return gfx::Size(kDefaultWidth, 1);
}

BEGIN_METADATA(SidePanel)
END_METADATA
