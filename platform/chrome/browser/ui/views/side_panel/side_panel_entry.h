#ifndef CHROME_BROWSER_UI_VIEWS_SIDE_PANEL_SIDE_PANEL_ENTRY_H_
#define CHROME_BROWSER_UI_VIEWS_SIDE_PANEL_SIDE_PANEL_ENTRY_H_

#include <compare>
#include <optional>
#include <string>

#include "chrome/browser/ui/views/side_panel/side_panel_entry_id.h"
#include "extensions/common/extension_id.h"

// One thing the side panel can show, registered for a tab or for a window
// under its key.
class SidePanelEntry {
 public:
  using Id = SidePanelEntryId;

  // An entry id, and for kExtension the extension whose panel it is.
  class Key {
   public:
    explicit Key(Id id);
    Key(Id id, extensions::ExtensionId extension_id);
    Key(const Key&);
    Key& operator=(const Key&);
    ~Key();

    Id id() const { return id_; }
    const std::optional<extensions::ExtensionId>& extension_id() const { return extension_id_; }

    friend bool operator==(const Key&, const Key&) = default;
    friend auto operator<=>(const Key&, const Key&) = default;

   private:
    Id id_;
    std::optional<extensions::ExtensionId> extension_id_;
  };

  static constexpr int kSidePanelDefaultContentWidth = 320;

  explicit SidePanelEntry(Key key, int default_content_width = kSidePanelDefaultContentWidth);
  SidePanelEntry(const SidePanelEntry&) = delete;
  SidePanelEntry& operator=(const SidePanelEntry&) = delete;
  ~SidePanelEntry();

  const Key& key() const { return key_; }
  // The panel's width for this entry until the user picks another.
  int GetDefaultContentWidth() const { return default_content_width_; }
  // The title of the panel's header while it shows this entry.
  const std::u16string& name() const { return name_; }
  void set_name(std::u16string name) { name_ = std::move(name); }

 private:
  const Key key_;
  const int default_content_width_;
  std::u16string name_;
};

#endif  // CHROME_BROWSER_UI_VIEWS_SIDE_PANEL_SIDE_PANEL_ENTRY_H_
