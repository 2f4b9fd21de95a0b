/*
 * Builds side-panel entries and their keys, and turns an entry id into its name by expanding the
 * shared id list into switch cases, so an id added to that list gets its name here too.
 */
#include "chrome/browser/ui/views/side_panel/side_panel_entry.h"

#include <utility>

std::string SidePanelEntryIdToString(SidePanelEntryId id) {
  switch (id) {
#define SIDE_PANEL_ENTRY_ID_NAME(name, value) \
  case SidePanelEntryId::name:                \
    return #name;
    SIDE_PANEL_ENTRY_IDS(SIDE_PANEL_ENTRY_ID_NAME)
#undef SIDE_PANEL_ENTRY_ID_NAME
  }
  // Reached only by a value outside the list, such as 24 cast to the enum.
  return std::string();
}

SidePanelEntry::Key::Key(Id id) : id_(id) {}

SidePanelEntry::Key::Key(Id id, extensions::ExtensionId extension_id)
    : id_(id), extension_id_(std::move(extension_id)) {}

SidePanelEntry::Key::Key(const Key&) = default;
SidePanelEntry::Key& SidePanelEntry::Key::operator=(const Key&) = default;
SidePanelEntry::Key::~Key() = default;

SidePanelEntry::SidePanelEntry(Key key, int default_content_width)
    : key_(std::move(key)), default_content_width_(default_content_width) {}

SidePanelEntry::~SidePanelEntry() = default;
