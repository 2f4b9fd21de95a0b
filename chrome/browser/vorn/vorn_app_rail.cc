#include "chrome/browser/vorn/vorn_app_rail.h"

#include <algorithm>
#include <utility>

#include "base/base64.h"
#include "base/functional/bind.h"
#include "base/json/json_reader.h"
#include "base/location.h"
#include "base/no_destructor.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversion_utils.h"
#include "base/strings/utf_string_conversions.h"
#include "base/task/sequenced_task_runner.h"
#include "base/task/single_thread_task_runner.h"
#include "base/time/time.h"
#include "base/values.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_navigator.h"
#include "chrome/browser/ui/browser_navigator_params.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/browser/ui/exclusive_access/exclusive_access_manager.h"
#include "chrome/browser/ui/exclusive_access/fullscreen_controller.h"
#include "chrome/browser/ui/side_panel/side_panel_enums.h"
#include "chrome/browser/ui/side_panel/side_panel_ui.h"
#include "chrome/browser/ui/tabs/public/tab_interface.h"
#include "chrome/browser/ui/tabs/split_tab_data.h"
#include "chrome/browser/ui/tabs/split_tab_visual_data.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/tabs/tab_strip_user_gesture_details.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/ui/views/side_panel/side_panel.h"
#include "chrome/browser/ui/views/side_panel/side_panel_entry.h"
#include "chrome/common/url_constants.h"
#include "chrome/browser/vorn/vorn_app_rail_prefs.h"
#include "chrome/browser/vorn/vorn_constants.h"
#include "chrome/browser/vorn/vorn_nudge.h"
#include "components/prefs/pref_service.h"
#include "components/vector_icons/vector_icons.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/web_contents.h"
#include "skia/ext/image_operations.h"
#include "ui/base/models/image_model.h"
#include "ui/base/models/menu_separator_types.h"
#include "ui/base/page_transition_types.h"
#include "ui/base/window_open_disposition.h"
#include "ui/gfx/image/image.h"
#include "ui/gfx/image/image_skia_operations.h"
#include "ui/views/accessibility/view_accessibility.h"
#include "ui/views/animation/ink_drop.h"
#include "ui/views/animation/ink_drop_host.h"
#include "ui/views/background.h"
#include "ui/views/border.h"
#include "ui/views/controls/button/image_button.h"
#include "ui/views/controls/button/label_button.h"
#include "ui/views/controls/highlight_path_generator.h"
#include "ui/views/controls/menu/menu_runner.h"
#include "ui/views/controls/menu/menu_types.h"
#include "ui/views/controls/separator.h"
#include "ui/views/layout/box_layout.h"
#include "ui/views/style/typography.h"
#include "url/gurl.h"
#include "url/url_constants.h"

namespace vorn {
namespace {

constexpr char kPngDataUrlPrefix[] = "data:image/png;base64,";
constexpr char kPanelPrefix[] = "panel:";
constexpr int kButtonSize = 36;
constexpr int kAccountSize = 28;
constexpr int kIconSize = 24;
constexpr int kAddIconSize = 20;
constexpr float kSelectionRadius = 18;
constexpr float kAccountRadius = 12;
constexpr SkColor kAccountColor = 0xFFE2551B;
constexpr int kJsonDepth = 200;

constexpr char kOpenModeSplit[] = "split";
constexpr char kExpandPrefix[] = "1:";
// The pseudo app whose panel lets the user add a link.
constexpr char kAddLinkAppId[] = "add-link";
// Wider than any window: the window layout gives the panel all it can.
constexpr int kExpandedSidePanelWidth = 100000;

// The menus' commands.
constexpr int kCommandMoveUp = 1;
constexpr int kCommandMoveDown = 2;
constexpr int kCommandRemove = 3;
constexpr int kCommandOpenInNewTab = 4;
constexpr int kCommandOpenInSplitView = 5;
constexpr int kCommandAddThisPage = 6;
constexpr int kCommandAddLink = 7;

// The nudge pill: 30 pixels high with half-circle ends, 8 pixels right of
// its earn item, shown for 8 seconds.
constexpr int kNudgeHeight = 30;
constexpr int kNudgeGap = 8;
constexpr SkColor kNudgeColor = 0xFFE2551B;
constexpr base::TimeDelta kNudgeShownTime = base::Seconds(8);

PrefService* LocalState() {
  return g_browser_process ? g_browser_process->local_state() : nullptr;
}

// A JSON string preference: its object, or nothing.
std::optional<base::Value::Dict> ReadJsonObjectPref(PrefService* local_state,
                                                    const char* key) {
  if (!local_state)
    return std::nullopt;
  return base::JSONReader::ReadDict(local_state->GetString(key), base::JSON_PARSE_RFC,
                                    kJsonDepth);
}

std::optional<std::string> FindStringMember(const base::Value::Dict& dict, const char* key) {
  const std::string* value = dict.FindString(key);
  return value ? std::optional<std::string>(*value) : std::nullopt;
}

void SetUpCircularButton(views::Button* button, const std::u16string& tooltip, int size) {
  button->SetTooltipText(tooltip);
  button->GetViewAccessibility().SetName(tooltip);
  button->SetPreferredSize(gfx::Size(size, size));
  views::InstallCircleHighlightPathGenerator(button);
}

}  // namespace

VornAppRail::VornAppRail(BrowserView* browser_view) : browser_view_(browser_view) {
  Browser* browser = browser_view_ ? browser_view_->browser() : nullptr;
  is_normal_window_ = browser && browser->type() == Browser::TYPE_NORMAL;

  layout_ = SetLayoutManager(std::make_unique<views::BoxLayout>(
      views::BoxLayout::Orientation::kVertical, gfx::Insets::TLBR(8, 4, 8, 4), 6));
  layout_->SetCrossAxisAlignment(views::BoxLayout::CrossAxisAlignment::kCenter);

  SetBackground(views::CreateSolidBackground(kColorToolbar));

  if (PrefService* local_state = LocalState()) {
    local_state_registrar_.Init(local_state);
    const base::RepeatingClosure rebuild =
        base::BindRepeating(&VornAppRail::Rebuild, base::Unretained(this));
    local_state_registrar_.Add(kSidebarApps, rebuild);
    local_state_registrar_.Add(kSidebarEarn, rebuild);
    local_state_registrar_.Add(kSidebarRail, rebuild);
    local_state_registrar_.Add(
        kSidebarNudge, base::BindRepeating(&VornAppRail::ShowNudge, base::Unretained(this)));
    local_state_registrar_.Add(kSidebarAccount, rebuild);
    local_state_registrar_.Add(kSidebarOpenApp, base::BindRepeating(&VornAppRail::OnOpenAppChanged,
                                                                    base::Unretained(this)));
    local_state_registrar_.Add(kSidebarExpand, base::BindRepeating(&VornAppRail::OnExpandChanged,
                                                                   base::Unretained(this)));
    local_state_registrar_.Add(
        kSidebarSplit, base::BindRepeating(&VornAppRail::OnSplitChanged, base::Unretained(this)));
  }

  nudge_animation_.SetSlideDuration(base::Milliseconds(260));

  Rebuild();
}

VornAppRail::~VornAppRail() {
  if (observed_side_panel_) {
    observed_side_panel_->RemoveObserver(this);
    observed_side_panel_ = nullptr;
  }
}

void VornAppRail::Rebuild() {
  RemoveAllChildViews();
  app_buttons_.clear();
  earn_buttons_.clear();
  earn_panel_ids_.clear();
  add_button_ = nullptr;
  account_button_ = nullptr;
  has_apps_ = false;
  has_bottom_items_ = false;

  PrefService* local_state = LocalState();
  static const base::NoDestructor<base::Value::List> kNoItems;
  const base::Value::List& apps = local_state ? local_state->GetList(kSidebarApps) : *kNoItems;
  const base::Value::List& earn = local_state ? local_state->GetList(kSidebarEarn) : *kNoItems;

  // Apps.
  for (const base::Value& item : apps) {
    const base::Value::Dict* dict = item.GetIfDict();
    if (!dict)
      continue;
    const std::string* id = dict->FindString("id");
    const std::string* name = dict->FindString("name");
    if (!id || !name || id->empty())
      continue;
    std::unique_ptr<views::Button> button = MakeAppButton(
        *name, FindStringMember(*dict, "icon"),
        base::BindRepeating(&VornAppRail::OnAppButtonPressed, base::Unretained(this), *id));
    button->set_context_menu_controller(this);
    views::Button* raw = AddChildView(std::move(button));
    app_buttons_.push_back({raw, *id});
    has_apps_ = true;
  }

  // The add button, always.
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

  // Earn items: built now, added below the spacer.
  std::vector<std::pair<std::unique_ptr<views::Button>, std::string>> earn_items;
  for (const base::Value& item : earn) {
    const base::Value::Dict* dict = item.GetIfDict();
    if (!dict)
      continue;
    const std::string* id = dict->FindString("id");
    const std::string* name = dict->FindString("name");
    const std::string* url = dict->FindString("url");
    if (!id || !name || !url || id->empty())
      continue;
    earn_items.emplace_back(
        MakeAppButton(*name, FindStringMember(*dict, "icon"),
                      base::BindRepeating(&VornAppRail::OnEarnItemPressed,
                                          base::Unretained(this), *url)),
        *id);
    earn_panel_ids_.push_back(base::StartsWith(*url, kPanelPrefix)
                                  ? url->substr(sizeof(kPanelPrefix) - 1)
                                  : std::string());
  }

  // The account item.
  std::unique_ptr<views::Button> account;
  if (std::optional<base::Value::Dict> dict = ReadJsonObjectPref(local_state, kSidebarAccount)) {
    if (const std::string* url = dict->FindString("url")) {
      const std::optional<std::string> initial = FindStringMember(*dict, "initial");
      const std::optional<std::string> label = FindStringMember(*dict, "label");
      base::RepeatingClosure pressed =
          base::BindRepeating(&VornAppRail::OnEarnItemPressed, base::Unretained(this), *url);
      if (initial && !initial->empty()) {
        auto letter = std::make_unique<views::LabelButton>(
            std::move(pressed), FirstCharacter(*initial), views::style::CONTEXT_BUTTON);
        letter->SetHorizontalAlignment(gfx::ALIGN_CENTER);
        letter->SetEnabledTextColors(SK_ColorWHITE);
        letter->SetTextColor(views::Button::STATE_HOVERED, SK_ColorWHITE);
        letter->SetBackground(views::CreateRoundedRectBackground(kAccountColor, kAccountRadius));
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
      SetUpCircularButton(account.get(), label ? base::UTF8ToUTF16(*label) : u"Account",
                          kAccountSize);
    }
  }

  // The bottom group, pushed down by a spacer.
  if (account || !earn_items.empty()) {
    has_bottom_items_ = true;
    views::View* spacer = AddChildView(std::make_unique<views::View>());
    layout_->SetFlexForView(spacer, 1);
    auto separator = std::make_unique<views::Separator>();
    separator->SetPreferredSize(gfx::Size(24, 1));
    AddChildView(std::move(separator));
    for (auto& [button, id] : earn_items) {
      views::Button* raw = AddChildView(std::move(button));
      earn_buttons_.push_back({raw, id});
    }
    if (account)
      account_button_ = AddChildView(std::move(account));
  }

  UpdateSelection();
  UpdateVisibility();
  PreferredSizeChanged();
}

// static
std::unique_ptr<views::Button> VornAppRail::MakeAppButton(const std::string& name,
                                                          const std::optional<std::string>& icon,
                                                          base::RepeatingClosure pressed) {
  std::unique_ptr<views::Button> button;
  if (icon && base::StartsWith(*icon, kPngDataUrlPrefix)) {
    std::string bytes;
    if (base::Base64Decode(std::string_view(*icon).substr(sizeof(kPngDataUrlPrefix) - 1),
                           &bytes) &&
        !bytes.empty()) {
      const gfx::Image image = gfx::Image::CreateFrom1xPNGBytes(
          reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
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
    auto letter = std::make_unique<views::LabelButton>(pressed, FirstCharacter(name),
                                                       views::style::CONTEXT_BUTTON);
    letter->SetHorizontalAlignment(gfx::ALIGN_CENTER);
    button = std::move(letter);
  }
  SetUpCircularButton(button.get(), base::UTF8ToUTF16(name), kButtonSize);
  views::InkDrop::Get(button.get())->SetMode(views::InkDropHost::InkDropMode::ON);
  return button;
}

// static
std::u16string VornAppRail::FirstCharacter(const std::string& utf8) {
  if (utf8.empty())
    return std::u16string();
  // An ill-formed first sequence reads as U+FFFD.
  size_t index = 0;
  base_icu::UChar32 code_point;
  base::ReadUnicodeCharacter(utf8.data(), utf8.size(), &index, &code_point);
  std::u16string character;
  base::WriteUnicodeCharacter(code_point, &character);
  return character;
}

void VornAppRail::UpdateSelection() {
  for (const RailButtonEntry& entry : app_buttons_) {
    if (!active_app_id_.empty() && active_app_id_ == entry.id) {
      entry.button->SetBackground(
          views::CreateRoundedRectBackground(kColorToolbarInkDropHover, kSelectionRadius));
    } else {
      entry.button->SetBackground(nullptr);
    }
  }
  for (size_t i = 0; i < earn_buttons_.size() && i < earn_panel_ids_.size(); ++i) {
    views::Button* button = earn_buttons_[i].button;
    if (!active_app_id_.empty() && active_app_id_ == earn_panel_ids_[i]) {
      button->SetBackground(
          views::CreateRoundedRectBackground(kColorToolbarInkDropHover, kSelectionRadius));
    } else {
      button->SetBackground(nullptr);
    }
  }
  ClearInkDrops();
}

void VornAppRail::UpdateVisibility() {
  bool fullscreen = false;
  if (GetWidget() && browser_view_) {
    if (ExclusiveAccessManager* manager =
            ExclusiveAccessManager::From(browser_view_->browser())) {
      FullscreenController* controller = manager->fullscreen_controller();
      fullscreen = controller->IsFullscreenForBrowser() || controller->IsTabFullscreen();
    }
  }
  bool visible = is_normal_window_ && !fullscreen && (has_apps_ || has_bottom_items_);
  if (visible) {
    PrefService* local_state = LocalState();
    visible = local_state && local_state->GetBoolean(kSidebarRail);
  }
  SetVisible(visible);
}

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
    host->GetInkDrop()->SnapToHidden();
    host->GetInkDrop()->SetHovered(button->IsMouseHovered());
  }
}

void VornAppRail::ClearInkDropsSoon() {
  base::SingleThreadTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(&VornAppRail::ClearInkDrops, weak_factory_.GetWeakPtr()));
}

void VornAppRail::AddToContentsLayout(views::ProposedLayout& layout,
                                      gfx::Rect& available_space) {
  const bool visible = GetVisible();
  const int column = visible ? kRailWidth : 0;
  layout.child_layouts.push_back(views::ChildLayout{
      this, visible, gfx::Rect(0, 0, column, available_space.height()), views::SizeBounds()});
  available_space.Inset(gfx::Insets::TLBR(0, column, 0, 0));
}

void VornAppRail::AddedToWidget() {
  if (!observed_side_panel_ && browser_view_) {
    if (SidePanel* side_panel = browser_view_->contents_height_side_panel()) {
      observed_side_panel_ = side_panel;
      side_panel->AddObserver(this);
    }
  }
  if (browser_view_) {
    if (ExclusiveAccessManager* manager =
            ExclusiveAccessManager::From(browser_view_->browser())) {
      fullscreen_subscription_ = manager->RegisterChangeCallback(
          base::BindRepeating(&VornAppRail::UpdateVisibility, base::Unretained(this)));
    }
  }
  UpdateVisibility();
}

void VornAppRail::OnSidePanelViewDeleting(views::View* observed_view) {
  if (observed_view != observed_side_panel_)
    return;
  observed_side_panel_->RemoveObserver(this);
  observed_side_panel_ = nullptr;
}

// Opening apps, the side panel and split view --------------------------------

bool VornAppRail::SidePanelShowsExtensionPanel() const {
  Browser* browser = browser_view_ ? browser_view_->browser() : nullptr;
  SidePanelUI* side_panel_ui = browser ? SidePanelUI::From(browser) : nullptr;
  // Any extension's panel counts: its extension id is not compared.
  return side_panel_ui && side_panel_ui->GetCurrentEntryId() == SidePanelEntry::Id::kExtension;
}

void VornAppRail::UnExpandSidePanel() {
  SidePanel* side_panel = browser_view_ ? browser_view_->contents_height_side_panel() : nullptr;
  if (!side_panel || !side_panel_expanded_)
    return;
  side_panel_expanded_ = false;
  side_panel->UpdateWidthOnEntryChanged();
}

void VornAppRail::OnAppButtonPressed(std::string app_id) {
  ClearInkDropsSoon();
  Browser* browser = browser_view_ ? browser_view_->browser() : nullptr;
  SidePanelUI* side_panel_ui = browser ? SidePanelUI::From(browser) : nullptr;
  if (!side_panel_ui)
    return;
  PrefService* local_state = LocalState();
  if (local_state && local_state->GetString(kSidebarOpenMode) == kOpenModeSplit) {
    OpenInSplitView(app_id);
    return;
  }
  // A click on the app the panel shows closes the panel.
  if (SidePanelShowsExtensionPanel() && active_app_id_ == app_id) {
    active_app_id_.clear();
    UpdateSelection();
    side_panel_ui->Close(SidePanelEntryHideReason::kSidePanelClosed,
                         /*suppress_animations=*/false);
    if (local_state)
      local_state->SetString(kSidebarOpenApp, std::string());
    return;
  }
  OpenApp(app_id);
}

void VornAppRail::OpenApp(const std::string& app_id) {
  Browser* browser = browser_view_ ? browser_view_->browser() : nullptr;
  SidePanelUI* side_panel_ui = browser ? SidePanelUI::From(browser) : nullptr;
  if (!side_panel_ui)
    return;
  const std::optional<SidePanelUI::UniqueKey> entry = side_panel_ui->GetUniqueKeyForKey(
      SidePanelEntry::Key(SidePanelEntry::Id::kExtension, kVornExtensionId));
  // Without the companion extension's panel there is nothing to open in.
  if (!entry)
    return;
  if (PrefService* local_state = LocalState()) {
    // Every window's rail hears this write before it returns, this one too.
    local_state->SetString(
        kSidebarOpenApp,
        app_id + ":" + base::NumberToString(base::Time::Now().InMillisecondsSinceUnixEpoch()));
  }
  active_app_id_ = app_id;
  UpdateSelection();
  side_panel_ui->Show(*entry, /*open_trigger=*/std::nullopt, /*suppress_animations=*/false);
}

void VornAppRail::OpenInSplitView(const std::string& app_id) {
  GURL url;
  if (PrefService* local_state = LocalState()) {
    for (const base::Value& item : local_state->GetList(kSidebarApps)) {
      const base::Value::Dict* dict = item.GetIfDict();
      if (!dict)
        continue;
      const std::string* id = dict->FindString("id");
      const std::string* item_url = dict->FindString("url");
      // The last item with the id wins, whatever its address.
      if (id && item_url && *id == app_id)
        url = GURL(*item_url);
    }
  }
  if (!url.is_valid() || !url.SchemeIsHTTPOrHTTPS())
    return;
  Browser* browser = browser_view_ ? browser_view_->browser() : nullptr;
  if (!browser)
    return;
  TabStripModel* tab_strip_model = browser->tab_strip_model();
  tabs::TabInterface* active_tab = tab_strip_model->GetActiveTab();

  NavigateParams params(browser, url, ui::PAGE_TRANSITION_AUTO_BOOKMARK);
  params.disposition = WindowOpenDisposition::NEW_BACKGROUND_TAB;
  chrome::Navigate(&params);

  content::WebContents* contents = params.navigated_or_inserted_contents;
  if (!contents)
    return;
  const int index = tab_strip_model->GetIndexOfWebContents(contents);
  if (index == TabStripModel::kNoTab)
    return;
  // A split the active tab is already in is left alone.
  if (active_tab && !active_tab->IsSplit()) {
    tab_strip_model->AddToNewSplit(
        {index}, split_tabs::SplitTabVisualData(split_tabs::SplitTabLayout::kVertical, 0.5),
        split_tabs::SplitTabCreatedSource::kToolbarButton);
  }
  // The split may have moved the tab.
  const int new_index = tab_strip_model->GetIndexOfWebContents(contents);
  if (new_index != TabStripModel::kNoTab) {
    tab_strip_model->ActivateTab(
        new_index, TabStripUserGestureDetails(TabStripUserGestureDetails::GestureType::kNone,
                                              base::TimeTicks::Now()));
  }
}

void VornAppRail::OnEarnItemPressed(std::string url) {
  ClearInkDropsSoon();
  if (base::StartsWith(url, kPanelPrefix)) {
    OnAppButtonPressed(url.substr(sizeof(kPanelPrefix) - 1));
    return;
  }
  const GURL address(url);
  if (!address.is_valid() ||
      !(address.SchemeIs(url::kHttpsScheme) || address.SchemeIs(chrome::kExtensionScheme))) {
    return;
  }
  Browser* browser = browser_view_ ? browser_view_->browser() : nullptr;
  if (!browser)
    return;
  // As the platform opens a singleton tab.
  NavigateParams params(browser, address, ui::PAGE_TRANSITION_AUTO_BOOKMARK);
  params.disposition = WindowOpenDisposition::SINGLETON_TAB;
  params.window_action = NavigateParams::SHOW_WINDOW;
  params.user_gesture = true;
  params.tabstrip_add_types |= ADD_INHERIT_OPENER;
  chrome::Navigate(&params);
}

void VornAppRail::OnOpenAppChanged() {
  PrefService* local_state = LocalState();
  const std::string value = local_state ? local_state->GetString(kSidebarOpenApp) : std::string();
  // Ids may hold colons: only the last one comes before the time.
  const size_t colon = value.rfind(':');
  const std::string id = colon == std::string::npos ? std::string() : value.substr(0, colon);
  if (SidePanelShowsExtensionPanel()) {
    if (!id.empty())
      active_app_id_ = id;
  } else {
    active_app_id_.clear();
  }
  UpdateSelection();
  if (active_app_id_.empty())
    UnExpandSidePanel();
}

void VornAppRail::OnExpandChanged() {
  // Only the active window obeys the extension's commands.
  views::Widget* widget = GetWidget();
  if (!widget || !widget->IsActive())
    return;
  PrefService* local_state = LocalState();
  const std::string value = local_state ? local_state->GetString(kSidebarExpand) : std::string();
  const bool expanded = value.size() >= 2 && base::StartsWith(value, kExpandPrefix);
  SidePanel* side_panel = browser_view_ ? browser_view_->contents_height_side_panel() : nullptr;
  if (!side_panel || expanded == side_panel_expanded_)
    return;
  side_panel_expanded_ = expanded;
  if (expanded)
    side_panel->SetPreferredSize(gfx::Size(kExpandedSidePanelWidth, 1));
  else
    side_panel->UpdateWidthOnEntryChanged();
}

void VornAppRail::OnSplitChanged() {
  views::Widget* widget = GetWidget();
  if (!widget || !widget->IsActive())
    return;
  PrefService* local_state = LocalState();
  const std::string value = local_state ? local_state->GetString(kSidebarSplit) : std::string();
  const size_t colon = value.rfind(':');
  if (value.empty() || colon == std::string::npos)
    return;
  Browser* browser = browser_view_ ? browser_view_->browser() : nullptr;
  if (SidePanelUI* side_panel_ui = browser ? SidePanelUI::From(browser) : nullptr) {
    side_panel_ui->Close(SidePanelEntryHideReason::kSidePanelClosed,
                         /*suppress_animations=*/false);
  }
  OpenInSplitView(value.substr(0, colon));
}

void VornAppRail::OnViewVisibilityChanged(views::View* observed_view,
                                          views::View* starting_view) {
  if (observed_view && observed_view == observed_side_panel_ && !observed_view->GetVisible()) {
    const bool had_active_app = !active_app_id_.empty();
    active_app_id_.clear();
    UpdateSelection();
    UnExpandSidePanel();
    PrefService* local_state = LocalState();
    if (had_active_app && local_state && !local_state->GetString(kSidebarOpenApp).empty())
      local_state->SetString(kSidebarOpenApp, std::string());
    return;
  }
  ClearInkDrops();
}

// Menus -----------------------------------------------------------------------

void VornAppRail::ShowAppContextMenu(views::View* source,
                                     const gfx::Point& point,
                                     ui::mojom::MenuSourceType source_type) {
  context_menu_app_id_.clear();
  for (const RailButtonEntry& entry : app_buttons_) {
    if (entry.button == source)
      context_menu_app_id_ = entry.id;
  }
  if (context_menu_app_id_.empty())
    return;
  menu_model_ = std::make_unique<ui::SimpleMenuModel>(this);
  menu_model_->AddItem(kCommandOpenInSplitView, u"Open in split view");
  menu_model_->AddItem(kCommandOpenInNewTab, u"Open in a new tab");
  menu_model_->AddSeparator(ui::NORMAL_SEPARATOR);
  menu_model_->AddItem(kCommandMoveUp, u"Move up");
  menu_model_->AddItem(kCommandMoveDown, u"Move down");
  menu_model_->AddSeparator(ui::NORMAL_SEPARATOR);
  menu_model_->AddItem(kCommandRemove, u"Remove from sidebar");
  menu_runner_ =
      std::make_unique<views::MenuRunner>(menu_model_.get(), views::MenuRunner::CONTEXT_MENU);
  menu_runner_->RunMenuAt(GetWidget(), /*button_controller=*/nullptr,
                          gfx::Rect(point, gfx::Size()), views::MenuAnchorPosition::kTopLeft,
                          source_type);
}

void VornAppRail::OnAddButtonPressed() {
  ClearInkDropsSoon();
  if (!add_button_)
    return;
  context_menu_app_id_.clear();
  menu_model_ = std::make_unique<ui::SimpleMenuModel>(this);
  menu_model_->AddItem(kCommandAddThisPage, u"Add this page");
  menu_model_->AddItem(kCommandAddLink, u"Add a link\u2026");
  menu_runner_ =
      std::make_unique<views::MenuRunner>(menu_model_.get(), views::MenuRunner::HAS_MNEMONICS);
  gfx::Point origin;
  views::View::ConvertPointToScreen(add_button_, &origin);
  menu_runner_->RunMenuAt(GetWidget(), /*button_controller=*/nullptr,
                          gfx::Rect(origin, add_button_->size()),
                          views::MenuAnchorPosition::kBubbleRight,
                          ui::mojom::MenuSourceType::kMouse);
}

bool VornAppRail::IsMenuCommandEnabled(int command_id) const {
  if (command_id == kCommandAddLink)
    return true;
  if (command_id == kCommandAddThisPage)
    return ActiveTabHttpsUrl().has_value();
  if (command_id >= kCommandMoveUp && command_id <= kCommandOpenInSplitView &&
      app_buttons_.empty()) {
    return false;
  }
  switch (command_id) {
    case kCommandMoveUp:
      return app_buttons_.front().id != context_menu_app_id_;
    case kCommandMoveDown:
      return app_buttons_.back().id != context_menu_app_id_;
    case kCommandRemove:
    case kCommandOpenInNewTab:
    case kCommandOpenInSplitView:
      return true;
    default:
      return false;
  }
}

void VornAppRail::ExecuteCommand(int command_id, int event_flags) {
  switch (command_id) {
    case kCommandOpenInSplitView:
      OpenInSplitView(context_menu_app_id_);
      return;
    case kCommandAddLink:
      OpenApp(kAddLinkAppId);
      return;
    case kCommandAddThisPage: {
      const std::optional<GURL> url = ActiveTabHttpsUrl();
      if (!url)
        return;
      content::WebContents* contents =
          browser_view_->browser()->tab_strip_model()->GetActiveWebContents();
      base::Value::Dict request;
      request.Set("action", "add");
      request.Set("url", url->spec());
      request.Set("title", base::UTF16ToUTF8(contents->GetTitle()));
      SendSidebarRequest(request);
      return;
    }
    default: {
      const char* action = "remove";
      if (command_id == kCommandMoveUp)
        action = "up";
      else if (command_id == kCommandMoveDown)
        action = "down";
      else if (command_id == kCommandOpenInNewTab)
        action = "open-tab";
      base::Value::Dict request;
      request.Set("action", action);
      request.Set("id", context_menu_app_id_);
      SendSidebarRequest(request);
      return;
    }
  }
}

std::optional<GURL> VornAppRail::ActiveTabHttpsUrl() const {
  const Browser* browser = browser_view_ ? browser_view_->browser() : nullptr;
  content::WebContents* contents =
      browser ? browser->tab_strip_model()->GetActiveWebContents() : nullptr;
  content::NavigationEntry* entry =
      contents ? contents->GetController().GetLastCommittedEntry() : nullptr;
  if (!entry || !entry->GetVirtualURL().SchemeIs(url::kHttpsScheme))
    return std::nullopt;
  return entry->GetVirtualURL();
}

// Nudge ------------------------------------------------------------------------

void VornAppRail::ShowNudge() {
  PrefService* local_state = LocalState();
  const std::string raw = local_state ? local_state->GetString(kSidebarNudge) : std::string();
  const std::optional<base::Value::Dict> nudge =
      base::JSONReader::ReadDict(raw, base::JSON_PARSE_RFC, kJsonDepth);
  if (!nudge)
    return;
  // One pill at a time, shown or sliding back; a value that comes meanwhile
  // is dropped, not kept for later.
  if (nudge_widget_)
    return;
  if (!GetVisible())
    return;
  views::Widget* widget = GetWidget();
  if (!widget || !widget->IsActive())
    return;
  if (raw == last_nudge_json_)
    return;
  const std::string* text = nudge->FindString("text");
  if (!text)
    return;
  const std::string* id = nudge->FindString("id");
  if (!id)
    return;
  views::Button* anchor = nullptr;
  for (const RailButtonEntry& entry : earn_buttons_) {
    if (entry.id == *id)
      anchor = entry.button;
  }
  if (!anchor)
    return;

  last_nudge_json_ = raw;
  nudge_panel_id_ = kPanelPrefix + *id;

  views::Widget::InitParams params(views::Widget::InitParams::CLIENT_OWNS_WIDGET,
                                   views::Widget::InitParams::TYPE_POPUP);
  params.opacity = views::Widget::InitParams::WindowOpacity::kTranslucent;
  params.activatable = views::Widget::InitParams::Activatable::kNo;
  params.shadow_type = views::Widget::InitParams::ShadowType::kNone;
  params.parent = widget->GetNativeView();
  nudge_widget_ = CreateNudgeWidget(std::move(params));

  VornNudgeView* contents = nudge_widget_->SetContentsView(BuildNudgeView(
      base::UTF8ToUTF16(*text),
      base::BindRepeating(&VornAppRail::OnNudgeResult, base::Unretained(this), true),
      base::BindRepeating(&VornAppRail::OnNudgeResult, base::Unretained(this), false)));

  // 8 pixels right of the earn item, centred on it.
  const gfx::Rect anchor_bounds = anchor->GetBoundsInScreen();
  nudge_origin_ = gfx::Point(anchor_bounds.right() + kNudgeGap,
                             anchor_bounds.y() + anchor_bounds.height() / 2 - kNudgeHeight / 2);
  nudge_full_size_ = gfx::Size(contents->GetPreferredSize().width(), kNudgeHeight);
  nudge_widget_->SetBounds(gfx::Rect(nudge_origin_, gfx::Size(1, kNudgeHeight)));
  nudge_widget_->Show();

  nudge_animation_.Reset(0);
  nudge_animation_.Show();
  // Counted from now, not from the end of the slide.
  nudge_hide_timer_.Start(
      FROM_HERE, kNudgeShownTime,
      base::BindOnce([](gfx::SlideAnimation* animation) { animation->Hide(); },
                     base::Unretained(&nudge_animation_)));
}

void VornAppRail::OnNudgeResult(bool accepted) {
  // A press queued before the slid-back pill's deletion ran has no pill left
  // to answer for.
  if (!nudge_widget_)
    return;
  base::Value::Dict request;
  request.Set("action", "nudge");
  request.Set("result", accepted ? "accepted" : "dismissed");
  SendSidebarRequest(request);
  nudge_hide_timer_.Stop();
  nudge_animation_.Hide();
  // A pill that has not grown yet has no slide back, so nothing would end
  // it: it goes at once.
  if (!nudge_animation_.is_animating())
    AnimationEnded(&nudge_animation_);
  if (accepted)
    OnEarnItemPressed(nudge_panel_id_);
}

void VornAppRail::OnNudgeAnimationProgressed(const gfx::Animation* animation) {
  if (!nudge_widget_)
    return;
  const int width = std::max(
      1, static_cast<int>(animation->GetCurrentValue() * nudge_full_size_.width()));
  // The origin stays: the pill grows and shrinks at its right end.
  nudge_widget_->SetBounds(gfx::Rect(nudge_origin_, gfx::Size(width, kNudgeHeight)));
}

void VornAppRail::AnimationEnded(const gfx::Animation* animation) {
  OnNudgeAnimationProgressed(animation);
  if (!nudge_animation_.IsShowing() && nudge_widget_) {
    // Soon, not now: the pill's own button may be what slid it back.
    base::SequencedTaskRunner::GetCurrentDefault()->DeleteSoon(FROM_HERE,
                                                             std::move(nudge_widget_));
  }
}

std::unique_ptr<views::Widget> VornAppRail::CreateNudgeWidget(views::Widget::InitParams params) {
  return std::make_unique<views::Widget>(std::move(params));
}

std::unique_ptr<VornNudgeView> VornAppRail::BuildNudgeView(std::u16string text,
                                                           base::RepeatingClosure on_accept,
                                                           base::RepeatingClosure on_dismiss) {
  auto view = std::make_unique<VornNudgeView>();
  auto layout = std::make_unique<views::BoxLayout>(views::BoxLayout::Orientation::kHorizontal,
                                                   gfx::Insets::TLBR(0, 12, 0, 4), 2);
  layout->SetMainAxisAlignment(views::BoxLayout::MainAxisAlignment::kStart);
  layout->SetCrossAxisAlignment(views::BoxLayout::CrossAxisAlignment::kCenter);
  view->SetLayoutManager(std::move(layout));
  view->SetBackground(views::CreateRoundedRectBackground(kNudgeColor, kNudgeHeight / 2));

  auto text_button = std::make_unique<views::LabelButton>(std::move(on_accept), std::move(text),
                                                          views::style::CONTEXT_BUTTON);
  text_button->SetEnabledTextColors(SK_ColorWHITE);
  text_button->SetTextColor(views::Button::STATE_HOVERED, SK_ColorWHITE);
  text_button->SetBorder(nullptr);
  view->AddChildView(std::move(text_button));

  auto close_button = std::make_unique<views::LabelButton>(std::move(on_dismiss), u"\u00D7",
                                                           views::style::CONTEXT_BUTTON);
  close_button->SetEnabledTextColors(SK_ColorWHITE);
  close_button->SetTooltipText(u"Not now");
  close_button->GetViewAccessibility().SetName(u"Not now");
  close_button->SetBorder(views::CreateEmptyBorder(gfx::Insets::TLBR(0, 6, 0, 6)));
  view->AddChildView(std::move(close_button));
  return view;
}

// The secondary bases' entries run the rail's own operations.

void VornAppRail::ShowContextMenuForViewImpl(views::View* source,
                                             const gfx::Point& point,
                                             ui::mojom::MenuSourceType source_type) {
  ShowAppContextMenu(source, point, source_type);
}

bool VornAppRail::IsCommandIdChecked(int command_id) const {
  return false;
}

bool VornAppRail::IsCommandIdEnabled(int command_id) const {
  return IsMenuCommandEnabled(command_id);
}

bool VornAppRail::IsCommandIdVisible(int command_id) const {
  return true;
}

bool VornAppRail::GetAcceleratorForCommandId(int command_id,
                                             ui::Accelerator* accelerator) const {
  return false;
}

void VornAppRail::AnimationProgressed(const gfx::Animation* animation) {
  OnNudgeAnimationProgressed(animation);
}

void VornAppRail::OnViewIsDeleting(views::View* observed_view) {
  OnSidePanelViewDeleting(observed_view);
}

}  // namespace vorn
