// The rail's construction, its buttons and their rebuild, the selection
// highlight, visibility and the place of the rail in the contents layout.

#include "chrome/browser/vorn/vorn_app_rail.h"

#include <string_view>
#include <utility>

#include "base/base64.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversion_utils.h"
#include "base/strings/utf_string_conversions.h"
#include "base/task/single_thread_task_runner.h"
#include "base/time/time.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/browser/ui/exclusive_access/exclusive_access_manager.h"
#include "chrome/browser/ui/exclusive_access/fullscreen_controller.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/vorn/vorn_app_rail_prefs.h"
#include "chrome/browser/vorn/vorn_local_state.h"
#include "components/prefs/pref_service.h"
#include "components/vector_icons/vector_icons.h"
#include "skia/ext/image_operations.h"
#include "ui/base/models/image_model.h"
#include "ui/gfx/image/image.h"
#include "ui/gfx/image/image_skia_operations.h"
#include "ui/views/accessibility/view_accessibility.h"
#include "ui/views/animation/ink_drop.h"
#include "ui/views/animation/ink_drop_host.h"
#include "ui/views/background.h"
#include "ui/views/controls/button/image_button.h"
#include "ui/views/controls/button/label_button.h"
#include "ui/views/controls/highlight_path_generator.h"
#include "ui/views/controls/menu/menu_runner.h"
#include "ui/views/controls/separator.h"
#include "ui/views/layout/box_layout.h"
#include "ui/views/style/typography.h"

namespace vorn {
namespace {

// 22 characters; sizeof also counts the terminating nul, hence the "- 1" where the prefix is cut
// off.
constexpr char kPngDataUrlPrefix[] = "data:image/png;base64,";
constexpr int kButtonSize = 36;
constexpr int kAccountSize = 28;
constexpr int kIconSize = 24;
constexpr int kAddIconSize = 20;
// Half of kButtonSize, so the selection behind a 36-pixel button is a full circle. The account
// button's radius of 12 is less than half of its 28, which leaves a rounded square.
constexpr float kSelectionRadius = 18;
constexpr float kAccountRadius = 12;

// Copies the text, so the result does not depend on the dictionary's lifetime. A missing member
// and one that is not a string both give nullopt.
std::optional<std::string> FindStringMember(const base::Value::Dict& dict, const char* key) {
  const std::string* value = dict.FindString(key);
  return value ? std::optional<std::string>(*value) : std::nullopt;
}

// The tooltip doubles as the accessible name, since the button shows at most one letter or an
// icon. The highlight path makes ink drop and focus ring follow the circle.
void SetUpCircularButton(views::Button* button, const std::u16string& tooltip, int size) {
  button->SetTooltipText(tooltip);
  button->GetViewAccessibility().SetName(tooltip);
  button->SetPreferredSize(gfx::Size(size, size));
  views::InstallCircleHighlightPathGenerator(button);
}

}  // namespace

VornAppRail::VornAppRail(BrowserView* browser_view) : browser_view_(browser_view) {
  Browser* browser = browser_view_ ? browser_view_->browser() : nullptr;
  // Fixed for the rail's lifetime. A rail without a browser view, or in a popup or other window
  // type, counts as not normal and stays hidden.
  is_normal_window_ = browser && browser->type() == Browser::TYPE_NORMAL;

  // With 4 pixels at each side, a 36-pixel button needs a width of 44. Kept in layout_ because
  // AddBottomGroup sets the spacer's flex on it, so this must come before Rebuild().
  layout_ = SetLayoutManager(std::make_unique<views::BoxLayout>(
      views::BoxLayout::Orientation::kVertical, gfx::Insets::TLBR(8, 4, 8, 4), 6));
  layout_->SetCrossAxisAlignment(views::BoxLayout::CrossAxisAlignment::kCenter);

  SetBackground(views::CreateSolidBackground(kColorToolbar));
  WatchLocalState();
  nudge_animation_.SetSlideDuration(base::Milliseconds(260));

  Rebuild();
}

VornAppRail::~VornAppRail() {
  if (observed_side_panel_) {
    observed_side_panel_->RemoveObserver(this);
    observed_side_panel_ = nullptr;
  }
}

// Ties Local State keys to the rail's steps. Without a Local State nothing is watched, and
// UpdateVisibility keeps the rail hidden.
void VornAppRail::WatchLocalState() {
  PrefService* local_state = LocalState();
  if (!local_state)
    return;
  local_state_registrar_.Init(local_state);
  // Unretained is enough here: the registrar is a member and drops its callbacks when it is
  // destroyed with the rail.
  const base::RepeatingClosure rebuild =
      base::BindRepeating(&VornAppRail::Rebuild, base::Unretained(this));
  // The keys that decide which buttons exist or whether the rail shows lead to a full rebuild. The
  // open app, expansion, split and nudge have handlers of their own and leave the buttons in
  // place.
  local_state_registrar_.Add(kSidebarApps, rebuild);
  local_state_registrar_.Add(kSidebarEarn, rebuild);
  local_state_registrar_.Add(kSidebarRail, rebuild);
  local_state_registrar_.Add(kSidebarNudge,
                             base::BindRepeating(&VornAppRail::ShowNudge, base::Unretained(this)));
  local_state_registrar_.Add(kSidebarAccount, rebuild);
  local_state_registrar_.Add(
      kSidebarOpenApp, base::BindRepeating(&VornAppRail::OnOpenAppChanged, base::Unretained(this)));
  local_state_registrar_.Add(
      kSidebarExpand, base::BindRepeating(&VornAppRail::OnExpandChanged, base::Unretained(this)));
  local_state_registrar_.Add(
      kSidebarSplit, base::BindRepeating(&VornAppRail::OnSplitChanged, base::Unretained(this)));
}

// Makes the buttons anew from Local State. Old ones go first, because the steps after it append to
// the lists that RemoveButtons clears. The children are added in display order, top to bottom.
// Selection and visibility come last: new buttons have no highlight yet, and visibility depends on
// has_apps_ and has_bottom_items_. A button pointer taken before this call is invalid after it.
void VornAppRail::Rebuild() {
  RemoveButtons();
  AddAppButtons();
  AddAddButton();
  EarnButtons earn_buttons = MakeEarnButtons();
  std::unique_ptr<views::Button> account = MakeAccountButton();
  AddBottomGroup(std::move(earn_buttons), std::move(account));
  UpdateSelection();
  UpdateVisibility();
  PreferredSizeChanged();
}

void VornAppRail::RemoveButtons() {
  // The active app, the side panel's state and the nudge outlive a rebuild.
  RemoveAllChildViews();
  app_buttons_.clear();
  earn_buttons_.clear();
  earn_panel_ids_.clear();
  add_button_ = nullptr;
  account_button_ = nullptr;
  has_apps_ = false;
  has_bottom_items_ = false;
}

void VornAppRail::AddAppButtons() {
  for (const base::Value& item : LocalStateList(kSidebarApps)) {
    // A malformed entry is skipped and the rest still show. An entry needs a non-empty "id" and a
    // "name", which may be empty; "icon" is optional.
    const base::Value::Dict* dict = item.GetIfDict();
    if (!dict)
      continue;
    const std::string* id = dict->FindString("id");
    const std::string* name = dict->FindString("name");
    if (!id || !name || id->empty())
      continue;
    // The id is copied into the callback, so the press does not depend on the pref list, which may
    // change later. Two entries with the same id give two buttons, and both are highlighted when
    // that app is active.
    std::unique_ptr<views::Button> button = MakeAppButton(
        *name, FindStringMember(*dict, "icon"),
        base::BindRepeating(&VornAppRail::OnAppButtonPressed, base::Unretained(this), *id));
    button->set_context_menu_controller(this);
    views::Button* raw = AddChildView(std::move(button));
    // The view tree owns the button; the entry only borrows it and is cleared with the children in
    // RemoveButtons.
    app_buttons_.push_back({raw, *id});
    has_apps_ = true;
  }
}

// Present in each rebuild, even with no apps. It does not set has_apps_, so on its own it does not
// make the rail visible.
void VornAppRail::AddAddButton() {
  auto add = std::make_unique<views::ImageButton>(
      base::BindRepeating(&VornAppRail::OnAddButtonPressed, base::Unretained(this)));
  add->SetImageModel(views::Button::STATE_NORMAL,
                     ui::ImageModel::FromVectorIcon(vector_icons::kAddWeight500CustomIcon,
                                                    kColorToolbarButtonIcon, kAddIconSize));
  add->SetImageHorizontalAlignment(views::ImageButton::ALIGN_CENTER);
  add->SetImageVerticalAlignment(views::ImageButton::ALIGN_MIDDLE);
  SetUpCircularButton(add.get(), u"Add to the sidebar", kButtonSize);
  views::InkDrop::Get(add.get())->SetMode(views::InkDropHost::InkDropMode::ON);
  add_button_ = AddChildView(std::move(add));
}

// Returns the buttons still unattached; AddBottomGroup puts them into the view tree. Unlike an
// app, an entry here also needs a "url", which is what its press handler receives.
VornAppRail::EarnButtons VornAppRail::MakeEarnButtons() {
  EarnButtons earn_buttons;
  for (const base::Value& item : LocalStateList(kSidebarEarn)) {
    const base::Value::Dict* dict = item.GetIfDict();
    if (!dict)
      continue;
    const std::string* id = dict->FindString("id");
    const std::string* name = dict->FindString("name");
    const std::string* url = dict->FindString("url");
    if (!id || !name || !url || id->empty())
      continue;
    earn_buttons.emplace_back(MakeAppButton(*name, FindStringMember(*dict, "icon"),
                                            base::BindRepeating(&VornAppRail::OnEarnItemPressed,
                                                                base::Unretained(this), *url)),
                              *id);
    // Kept parallel to the buttons: one id for each button, in the same order. An address made of
    // the panel prefix and "abc" gives "abc", which UpdateSelection compares with the active app.
    // Another address gives an empty id, which is never matched.
    earn_panel_ids_.push_back(base::StartsWith(*url, kPanelAddressPrefix)
                                  ? url->substr(sizeof(kPanelAddressPrefix) - 1)
                                  : std::string());
  }
  return earn_buttons;
}

// Null when the pref cannot be read as a dictionary or has no "url" string; the group is then
// built without an account button.
std::unique_ptr<views::Button> VornAppRail::MakeAccountButton() {
  const std::optional<base::Value::Dict> dict = ReadJsonDictPref(kSidebarAccount);
  // Points into dict, which lives to the end of the function; the callback below stores its own
  // copy.
  const std::string* url = dict ? dict->FindString("url") : nullptr;
  if (!url)
    return nullptr;
  const std::optional<std::string> initial = FindStringMember(*dict, "initial");
  const std::optional<std::string> label = FindStringMember(*dict, "label");
  base::RepeatingClosure pressed =
      base::BindRepeating(&VornAppRail::OnEarnItemPressed, base::Unretained(this), *url);
  std::unique_ptr<views::Button> account;
  // A non-empty "initial" gives a white letter on the accent color, and only its first character
  // is used: "Ab" shows "A". Otherwise the generic account icon stands in. Only one branch runs,
  // so each may move the callback.
  if (initial && !initial->empty()) {
    auto letter = std::make_unique<views::LabelButton>(std::move(pressed), FirstCharacter(*initial),
                                                       views::style::CONTEXT_BUTTON);
    letter->SetHorizontalAlignment(gfx::ALIGN_CENTER);
    letter->SetEnabledTextColors(SK_ColorWHITE);
    // Set for hover as well, so the letter stays white on the accent color under the mouse.
    letter->SetTextColor(views::Button::STATE_HOVERED, SK_ColorWHITE);
    letter->SetBackground(views::CreateRoundedRectBackground(kAccentColor, kAccountRadius));
    account = std::move(letter);
  } else {
    auto icon = std::make_unique<views::ImageButton>(std::move(pressed));
    icon->SetImageModel(views::Button::STATE_NORMAL,
                        ui::ImageModel::FromVectorIcon(vector_icons::kAccountCircleIcon,
                                                       kColorToolbarButtonIcon, kIconSize));
    icon->SetImageHorizontalAlignment(views::ImageButton::ALIGN_CENTER);
    icon->SetImageVerticalAlignment(views::ImageButton::ALIGN_MIDDLE);
    account = std::move(icon);
  }
  // "Account" stands in only for a missing label; an empty one is used as it is.
  SetUpCircularButton(account.get(), label ? base::UTF8ToUTF16(*label) : u"Account", kAccountSize);
  return account;
}

void VornAppRail::AddBottomGroup(EarnButtons earn_buttons, std::unique_ptr<views::Button> account) {
  // With nothing to show at the bottom, neither spacer nor separator is added and
  // has_bottom_items_ stays false.
  if (!account && earn_buttons.empty())
    return;
  has_bottom_items_ = true;
  // The spacer takes all free height and pushes the group to the bottom.
  views::View* spacer = AddChildView(std::make_unique<views::View>());
  // The only child with flex, so it alone grows. With no free height it shrinks to nothing and the
  // group follows the add button directly.
  layout_->SetFlexForView(spacer, 1);
  auto separator = std::make_unique<views::Separator>();
  separator->SetPreferredSize(gfx::Size(24, 1));
  AddChildView(std::move(separator));
  // Keeps the order of the list, so index i in earn_buttons_ still belongs to index i in
  // earn_panel_ids_.
  for (auto& [button, id] : earn_buttons) {
    views::Button* raw = AddChildView(std::move(button));
    earn_buttons_.push_back({raw, id});
  }
  if (account)
    account_button_ = AddChildView(std::move(account));
}

// static
std::unique_ptr<views::Button> VornAppRail::MakeAppButton(const std::string& name,
                                                          const std::optional<std::string>& icon,
                                                          base::RepeatingClosure pressed) {
  // Stays null until an image button is made. A missing icon, another kind of address, bad base64
  // or an empty payload all fall through to the letter below.
  std::unique_ptr<views::Button> button;
  if (icon && base::StartsWith(*icon, kPngDataUrlPrefix)) {
    std::string bytes;
    if (base::Base64Decode(std::string_view(*icon).substr(sizeof(kPngDataUrlPrefix) - 1), &bytes) &&
        !bytes.empty()) {
      const gfx::Image image = gfx::Image::CreateFrom1xPNGBytes(
          reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
      // Scales any source size to 24 by 24, without keeping the proportions of an image that is
      // not square.
      const gfx::ImageSkia resized = gfx::ImageSkiaOperations::CreateResizedImage(
          image.AsImageSkia(), skia::ImageOperations::RESIZE_BEST, gfx::Size(kIconSize, kIconSize));
      auto image_button = std::make_unique<views::ImageButton>(pressed);
      image_button->SetImageModel(views::Button::STATE_NORMAL,
                                  ui::ImageModel::FromImageSkia(resized));
      image_button->SetImageHorizontalAlignment(views::ImageButton::ALIGN_CENTER);
      image_button->SetImageVerticalAlignment(views::ImageButton::ALIGN_MIDDLE);
      button = std::move(image_button);
    }
  }
  if (!button) {
    // An empty name gives a button without a letter; its size does not change.
    auto letter = std::make_unique<views::LabelButton>(pressed, FirstCharacter(name),
                                                       views::style::CONTEXT_BUTTON);
    letter->SetHorizontalAlignment(gfx::ALIGN_CENTER);
    button = std::move(letter);
  }
  SetUpCircularButton(button.get(), base::UTF8ToUTF16(name), kButtonSize);
  // ClearInkDrops passes over buttons whose mode is OFF, so this also makes the button one that it
  // resets.
  views::InkDrop::Get(button.get())->SetMode(views::InkDropHost::InkDropMode::ON);
  return button;
}

// static
std::u16string VornAppRail::FirstCharacter(const std::string& utf8) {
  if (utf8.empty())
    return std::u16string();
  // An ill-formed first sequence reads as U+FFFD.
  size_t index = 0;
  // Reads one whole code point, not one byte. The four bytes of U+1F600 become the surrogate pair
  // D83D DE00, so the result can be two UTF-16 units long. A letter followed by a combining mark
  // gives the letter alone.
  base_icu::UChar32 code_point;
  base::ReadUnicodeCharacter(utf8.data(), utf8.size(), &index, &code_point);
  std::u16string character;
  base::WriteUnicodeCharacter(code_point, &character);
  return character;
}

// Sets or clears the background of each app and earn button, so no button keeps an old highlight.
// With an empty active id nothing is selected.
void VornAppRail::UpdateSelection() {
  for (const RailButtonEntry& entry : app_buttons_) {
    if (!active_app_id_.empty() && active_app_id_ == entry.id) {
      entry.button->SetBackground(
          views::CreateRoundedRectBackground(kColorToolbarInkDropHover, kSelectionRadius));
    } else {
      entry.button->SetBackground(nullptr);
    }
  }
  // Both lists are checked for length because the index is used in both.
  for (size_t i = 0; i < earn_buttons_.size() && i < earn_panel_ids_.size(); ++i) {
    views::Button* button = earn_buttons_[i].button;
    // The check for an empty active id matters here: without it, having no active app would match
    // each button that has an empty panel id.
    if (!active_app_id_.empty() && active_app_id_ == earn_panel_ids_[i]) {
      button->SetBackground(
          views::CreateRoundedRectBackground(kColorToolbarInkDropHover, kSelectionRadius));
    } else {
      button->SetBackground(nullptr);
    }
  }
  // An ink drop left from a press could otherwise be taken for the selection.
  ClearInkDrops();
}

void VornAppRail::UpdateVisibility() {
  bool fullscreen = false;
  // The rail is in no widget while its constructor runs, so the first rebuild takes the window as
  // not fullscreen. A later call is needed to take fullscreen into account.
  if (GetWidget() && browser_view_) {
    if (ExclusiveAccessManager* manager = ExclusiveAccessManager::From(browser_view_->browser())) {
      FullscreenController* controller = manager->fullscreen_controller();
      // Covers the whole browser in fullscreen as well as a single tab's content.
      fullscreen = controller->IsFullscreenForBrowser() || controller->IsTabFullscreen();
    }
  }
  bool visible = is_normal_window_ && !fullscreen && (has_apps_ || has_bottom_items_);
  if (visible) {
    PrefService* local_state = LocalState();
    // The user-visible setting is asked last and can only hide the rail, never show one that the
    // conditions above rule out.
    visible = local_state && local_state->GetBoolean(kSidebarRail);
  }
  SetVisible(visible);
}

// Gathers the current buttons at the time of the call. The account button may be null, so null
// entries are skipped.
void VornAppRail::ClearInkDrops() {
  std::vector<views::Button*> buttons;
  for (const RailButtonEntry& entry : app_buttons_)
    buttons.push_back(entry.button);
  for (const RailButtonEntry& entry : earn_buttons_)
    buttons.push_back(entry.button);
  buttons.push_back(add_button_);
  buttons.push_back(account_button_);
  for (views::Button* button : buttons) {
    if (!button)
      continue;
    views::InkDropHost* host = views::InkDrop::Get(button);
    if (!host || host->GetMode() == views::InkDropHost::InkDropMode::OFF)
      continue;
    // Hides the drop at once, without a fade, then sets hover from where the mouse really is, so a
    // button under the pointer keeps its hover look.
    host->GetInkDrop()->SnapToHidden();
    host->GetInkDrop()->SetHovered(button->IsMouseHovered());
  }
}

// Runs after the current task, once the event being handled has finished with the ink drop. The
// weak pointer makes it do nothing if the rail is gone by then, and since the buttons are looked
// up only when it runs, a rebuild in between does no harm.
void VornAppRail::ClearInkDropsSoon() {
  base::SingleThreadTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(&VornAppRail::ClearInkDrops, weak_factory_.GetWeakPtr()));
}

// Takes the rail's column off the left of the contents. The rail is placed at (0, 0) whatever the
// origin of available_space, so call this before anything else takes room from the left or top.
void VornAppRail::AddToContentsLayout(views::ProposedLayout& layout, gfx::Rect& available_space) {
  const bool visible = GetVisible();
  const int column = visible ? kRailWidth : 0;
  // A hidden rail is listed too, as not visible and with width 0. With 1000 by 700 available, a
  // visible rail gets its width by 700.
  layout.child_layouts.push_back(views::ChildLayout{
      this, visible, gfx::Rect(0, 0, column, available_space.height()), views::SizeBounds()});
  // The rest starts where the rail ends; for a hidden rail the inset is 0 and the space stays as
  // it was.
  available_space.Inset(gfx::Insets::TLBR(0, column, 0, 0));
}

}  // namespace vorn
