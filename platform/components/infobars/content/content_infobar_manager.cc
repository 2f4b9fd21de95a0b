// Copyright The Vorn Authors.

#include "components/infobars/content/content_infobar_manager.h"

#include <memory>

#include "base/supports_user_data.h"
#include "content/public/browser/web_contents.h"

namespace infobars {

namespace {

// User data is looked up by the key's address, not its text, so reading and storing must both use
// this array.
const char kUserDataKey[] = "ContentInfoBarManager";

// Wraps the manager as user data, so that the WebContents owns it and destroys it.
struct ManagerHolder : public base::SupportsUserData::Data {
  ContentInfoBarManager manager;
};

}  // namespace

// static
ContentInfoBarManager* ContentInfoBarManager::FromWebContents(
    content::WebContents* web_contents) {
  if (!web_contents)
    return nullptr;
  auto* holder =
      static_cast<ManagerHolder*>(web_contents->GetUserData(kUserDataKey));
  if (!holder) {
    auto owned = std::make_unique<ManagerHolder>();
    // Taken before the move below, which leaves |owned| null.
    holder = owned.get();
    web_contents->SetUserData(kUserDataKey, std::move(owned));
  }
  return &holder->manager;
}

ContentInfoBarManager::ContentInfoBarManager() = default;
ContentInfoBarManager::~ContentInfoBarManager() = default;

}  // namespace infobars
