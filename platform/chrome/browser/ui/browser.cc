#include "chrome/browser/ui/browser.h"

#include "chrome/browser/ui/browser_command_controller.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/browser_window/public/unowned_user_data_host_lookup.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "content/public/browser/web_contents.h"

Browser::CreateParams::CreateParams(Profile* profile, bool user_gesture)
    : CreateParams(TYPE_NORMAL, profile, user_gesture) {}

Browser::CreateParams::CreateParams(Type type, Profile* profile, bool user_gesture)
    : type(type), profile(profile), user_gesture(user_gesture) {}

// static
std::unique_ptr<Browser> Browser::Create(const CreateParams& params) {
  return std::unique_ptr<Browser>(new Browser(params));
}

Browser::Browser(const CreateParams& params)
    : type_(params.type),
      profile_(params.profile),
      session_id_(SessionID::NewUnique()),
      tab_strip_model_(std::make_unique<TabStripModel>(params.profile)) {
  tab_strip_model_->AddObserver(this);
  command_controller_ = std::make_unique<chrome::BrowserCommandController>(this);
  BrowserList::AddBrowser(this);
}

Browser::~Browser() {
  // Observers of the strip hear of every tab closing while the window is
  // still listed; then the window leaves the list.
  tab_strip_model_->CloseAllTabs();
  BrowserList::RemoveBrowser(this);
  tab_strip_model_->RemoveObserver(this);
}

Profile* Browser::GetProfile() {
  return profile_;
}

TabStripModel* Browser::GetTabStripModel() {
  return tab_strip_model_.get();
}

BrowserWindowInterface::Type Browser::GetType() const {
  return type_;
}

const SessionID& Browser::GetSessionID() const {
  return session_id_;
}

ui::UnownedUserDataHost& Browser::GetUnownedUserDataHost() {
  return GetUnownedUserDataHostOf(*this);
}

const ui::UnownedUserDataHost& Browser::GetUnownedUserDataHost() const {
  // The host is made on first use, which a const window may be asked for.
  return GetUnownedUserDataHostOf(const_cast<Browser&>(*this));
}

void Browser::OnTabStripModelChanged(TabStripModel* tab_strip_model,
                                     const TabStripModelChange& change,
                                     const TabStripSelectionChange& selection) {
  // A tab added behind the active one is not on screen.
  if (change.type() == TabStripModelChange::kInserted) {
    for (const auto& inserted : change.GetInsert()->contents) {
      if (inserted.contents != tab_strip_model->GetActiveWebContents() &&
          inserted.contents->GetVisibility() == content::Visibility::VISIBLE) {
        inserted.contents->WasHidden();
      }
    }
  }
  if (!selection.active_tab_changed())
    return;
  // The contents that stopped being active is hidden, unless it was closed.
  if (selection.old_contents &&
      tab_strip_model->GetIndexOfWebContents(selection.old_contents) != TabStripModel::kNoTab) {
    selection.old_contents->WasHidden();
  }
  if (selection.new_contents)
    selection.new_contents->WasShown();
}
