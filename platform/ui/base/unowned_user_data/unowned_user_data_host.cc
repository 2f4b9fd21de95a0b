/*
 * Maps key addresses to pointers the host does not own. Each entry must be erased before the host
 * is destroyed, or the destructor's check fails.
 */
#include "ui/base/unowned_user_data/unowned_user_data_host.h"

#include "base/check.h"

namespace ui {

UnownedUserDataHost::UnownedUserDataHost() = default;

UnownedUserDataHost::~UnownedUserDataHost() {
  CHECK(entries_.empty()) << "unowned user data outlived by its host";
}

void UnownedUserDataHost::Set(const void* key, void* data) {
  CHECK(!entries_.count(key)) << "unowned user data registered twice";
  entries_[key] = data;
}

void UnownedUserDataHost::Erase(const void* key) {
  // Erasing a key that is absent does nothing.
  entries_.erase(key);
}

void* UnownedUserDataHost::Get(const void* key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : it->second;
}

}  // namespace ui
