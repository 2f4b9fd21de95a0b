/*
 * Stores side-panel entries in a list searched by key, and hangs one such registry on a
 * WebContents as user data for per-tab entries.
 */
#include "chrome/browser/ui/views/side_panel/side_panel_registry.h"

#include <utility>

#include "base/supports_user_data.h"
#include "content/public/browser/web_contents.h"

namespace {

const char kTabRegistryKey[] = "SidePanelRegistry";

struct TabRegistry : public base::SupportsUserData::Data {
  SidePanelRegistry registry;
};

}  // namespace

// static
SidePanelRegistry* SidePanelRegistry::GetDeprecated(content::WebContents* web_contents) {
  if (!web_contents)
    return nullptr;
  auto* holder = static_cast<TabRegistry*>(web_contents->GetUserData(kTabRegistryKey));
  if (!holder) {
    // The raw pointer is taken before the move, because the contents own the holder afterwards and
    // |owned| is then null.
    auto owned = std::make_unique<TabRegistry>();
    holder = owned.get();
    web_contents->SetUserData(kTabRegistryKey, std::move(owned));
  }
  return &holder->registry;
}

SidePanelRegistry::SidePanelRegistry() = default;
SidePanelRegistry::~SidePanelRegistry() = default;

SidePanelEntry* SidePanelRegistry::GetEntryForKey(const SidePanelEntry::Key& key) const {
  for (const std::unique_ptr<SidePanelEntry>& entry : entries_) {
    if (entry->key() == key)
      return entry.get();
  }
  return nullptr;
}

bool SidePanelRegistry::Register(std::unique_ptr<SidePanelEntry> entry) {
  // The null test must come first, as the lookup reads the entry's key. A refused entry is
  // destroyed on return, since it was passed by value.
  if (!entry || GetEntryForKey(entry->key()))
    return false;
  entries_.push_back(std::move(entry));
  return true;
}
