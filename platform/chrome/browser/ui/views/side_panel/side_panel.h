#ifndef CHROME_BROWSER_UI_VIEWS_SIDE_PANEL_SIDE_PANEL_H_
#define CHROME_BROWSER_UI_VIEWS_SIDE_PANEL_SIDE_PANEL_H_

#include <optional>

#include "base/functional/callback.h"
#include "base/memory/raw_ptr.h"
#include "chrome/browser/ui/views/side_panel/side_panel_entry.h"
#include "ui/views/view.h"

class PrefService;

namespace views {
class Button;
class Label;
}  // namespace views

// The window's side panel beside the contents area. Hidden while it shows
// no entry; the window layout gives it its preferred width, as far as the
// window allows. Its header holds the shown entry's title and a close
// button; below it the stand-in draws no page.
class SidePanel : public views::View {
  METADATA_HEADER(SidePanel, views::View);

 public:
  static constexpr int kDefaultWidth = 320;
  static constexpr int kHeaderHeight = 36;

  SidePanel();
  ~SidePanel() override;

  // Told by the window's side-panel UI: the entry the panel shows now (its
  // id and default width), or none.
  void SetShownEntry(std::optional<SidePanelEntry::Id> id, int default_content_width = 0);
  const std::optional<SidePanelEntry::Id>& shown_entry_id() const { return shown_entry_id_; }
  // The header's title and what its close button does.
  void SetTitle(const std::u16string& title);
  const std::u16string& GetTitle() const;
  void SetCloseCallback(base::RepeatingClosure on_close) { on_close_ = std::move(on_close); }
  views::Button* close_button() { return close_button_; }
  // The profile's preferences, where the widths the user chose are kept.
  void SetProfilePrefs(PrefService* profile_prefs) { profile_prefs_ = profile_prefs; }

  // Gives the panel the width saved for its entry in "side_panel.id_to_width"
  // (under the entry id's name, "kExtension" for an extension's panel), else
  // the entry's default width. Does nothing while it shows no entry.
  void UpdateWidthOnEntryChanged();

 protected:
  // views::View:
  gfx::Size CalculatePreferredSize(const views::SizeBounds& available_size) const override;
  void Layout() override;

 private:
  raw_ptr<PrefService> profile_prefs_ = nullptr;
  std::optional<SidePanelEntry::Id> shown_entry_id_;
  int shown_entry_default_width_ = 0;
  base::RepeatingClosure on_close_;
  raw_ptr<views::Label> title_ = nullptr;
  raw_ptr<views::Button> close_button_ = nullptr;
};

#endif  // CHROME_BROWSER_UI_VIEWS_SIDE_PANEL_SIDE_PANEL_H_
