/*
 * Draws the panel's header, keeps the id and default width of the shown entry, and works out the
 * preferred width from them and the profile's saved widths. It decides nothing about which entry
 * to show: its owner sets the entry, asks for the width update and then makes the view visible. A
 * click on the close button is passed to the owner's callback.
 */
#include "chrome/browser/ui/views/side_panel/side_panel.h"

#include <algorithm>

#include "base/functional/bind.h"
#include "base/values.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "components/prefs/pref_service.h"
#include "ui/base/metadata/metadata_impl_macros.h"
#include "ui/views/accessibility/view_accessibility.h"
#include "ui/views/background.h"
#include "ui/views/controls/button/label_button.h"
#include "ui/views/controls/label.h"

namespace {

const char kSidePanelIdToWidth[] = "side_panel.id_to_width";

}  // namespace

SidePanel::SidePanel() {
  SetVisible(false);
  SetBackground(views::CreateSolidBackground(kColorSidePanelBackground));
  title_ = AddChildView(std::make_unique<views::Label>());
  title_->SetHorizontalAlignment(gfx::ALIGN_LEFT);
  close_button_ = AddChildView(std::make_unique<views::LabelButton>(base::BindRepeating(
                                                                        [](SidePanel* panel) {
                                                                          // on_close_ is read at click time, so the callback
                                                                          // may be set, replaced or cleared after
                                                                          // construction. The button is a child view and goes
                                                                          // with the panel, which keeps the unretained pointer
                                                                          // valid.
                                                                          if (panel->on_close_)
                                                                            panel->on_close_.Run();
                                                                        },
                                                                        base::Unretained(this)),
                                                                    u"\u00D7"));
  close_button_->SetTooltipText(u"Close");
  close_button_->GetViewAccessibility().SetName(u"Close");
}

void SidePanel::SetTitle(const std::u16string& title) {
  title_->SetText(title);
}

const std::u16string& SidePanel::GetTitle() const {
  return title_->GetText();
}

void SidePanel::Layout() {
  constexpr int kPadding = 12;
  const int header = std::min(kHeaderHeight, height());
  // At 320 by 600 the header is 36 high, the button spans x 284 to 320 and the title gets 272 from
  // x 12. The max and min calls keep sizes from going negative in a tiny panel.
  close_button_->SetBounds(std::max(0, width() - header), 0, std::min(header, width()), header);
  title_->SetBounds(kPadding, 0, std::max(0, close_button_->x() - kPadding), header);
  views::View::Layout();
}

SidePanel::~SidePanel() = default;

void SidePanel::SetShownEntry(std::optional<SidePanelEntry::Id> id, int default_content_width) {
  // Only stores the values; the width changes when UpdateWidthOnEntryChanged runs afterwards.
  shown_entry_id_ = id;
  shown_entry_default_width_ = id ? default_content_width : 0;
}

void SidePanel::UpdateWidthOnEntryChanged() {
  if (!shown_entry_id_)
    return;
  int width = shown_entry_default_width_;
  // GetDict needs a registered preference, hence the lookup first.
  if (profile_prefs_ && profile_prefs_->FindPreference(kSidePanelIdToWidth)) {
    // The key is the id's name without the extension id, so all extension panels share one saved
    // width.
    const std::optional<int> saved = profile_prefs_->GetDict(kSidePanelIdToWidth)
                                         .FindInt(SidePanelEntryIdToString(*shown_entry_id_));
    // Only a width the user could have dragged to counts.
    if (saved && *saved > 0)
      width = *saved;
  }
  SetPreferredSize(gfx::Size(width, 1));
}

// Applies until SetPreferredSize is first called.
gfx::Size SidePanel::CalculatePreferredSize(const views::SizeBounds& available_size) const {
  return gfx::Size(kDefaultWidth, 1);
}

BEGIN_METADATA(SidePanel)
END_METADATA
