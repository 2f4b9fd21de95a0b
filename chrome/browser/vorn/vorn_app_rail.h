#ifndef CHROME_BROWSER_VORN_VORN_APP_RAIL_H_
#define CHROME_BROWSER_VORN_VORN_APP_RAIL_H_

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/callback_list.h"
#include "base/functional/callback.h"
#include "base/memory/raw_ptr.h"
#include "base/memory/weak_ptr.h"
#include "base/timer/timer.h"
#include "components/prefs/pref_change_registrar.h"
#include "third_party/skia/include/core/SkColor.h"
#include "ui/base/models/simple_menu_model.h"
#include "ui/gfx/animation/animation_delegate.h"
#include "ui/gfx/animation/slide_animation.h"
#include "ui/gfx/geometry/point.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/gfx/geometry/size.h"
#include "ui/views/context_menu_controller.h"
#include "ui/views/layout/proposed_layout.h"
#include "ui/views/view.h"
#include "ui/views/view_observer.h"
#include "ui/views/widget/widget.h"
#include "url/gurl.h"

class BrowserView;

namespace views {
class BoxLayout;
class Button;
class MenuRunner;
}  // namespace views

namespace vorn {

class VornNudgeView;

// The app rail: a 44-pixel column of circular buttons at the left edge of a
// browser window's contents area. From the top: one button per app of
// "vorn.sidebar.apps", the "Add to the sidebar" button, and pushed to the
// bottom a separator, the earn items of "vorn.sidebar.earn" and the account
// item of "vorn.sidebar.account". The companion extension writes those
// preferences; every change rebuilds the buttons in every window.
class VornAppRail : public views::View,
                    public views::ContextMenuController,
                    public ui::SimpleMenuModel::Delegate,
                    public gfx::AnimationDelegate,
                    public views::ViewObserver {
 public:
  // Width of the rail's column in the contents area: a 36-pixel button and
  // 4 pixels on each side.
  static constexpr int kRailWidth = 44;

  // The commands of the rail's two menus: an app button's context menu and
  // the add button's menu.
  enum MenuCommand {
    kCommandMoveUp = 1,
    kCommandMoveDown,
    kCommandRemove,
    kCommandOpenInNewTab,
    kCommandOpenInSplitView,
    kCommandAddThisPage,
    kCommandAddLink,
  };

  // A button of the rail with the id of the item it shows.
  struct RailButtonEntry {
    raw_ptr<views::Button> button;
    std::string id;
  };

  explicit VornAppRail(BrowserView* browser_view);
  VornAppRail(const VornAppRail&) = delete;
  VornAppRail& operator=(const VornAppRail&) = delete;
  ~VornAppRail() override;

  // views::View:
  void AddedToWidget() override;

  // views::ViewObserver (the window's side panel):
  void OnViewVisibilityChanged(views::View* observed_view, views::View* starting_view) override;
  virtual void OnSidePanelViewDeleting(views::View* observed_view);

  // The app buttons' context menu.
  virtual void ShowAppContextMenu(views::View* source,
                                  const gfx::Point& point,
                                  ui::mojom::MenuSourceType source_type);

  // ui::SimpleMenuModel::Delegate (both menus):
  virtual bool IsMenuCommandEnabled(int command_id) const;
  void ExecuteCommand(int command_id, int event_flags) override;

  // gfx::AnimationDelegate (the nudge's slide):
  virtual void OnNudgeAnimationProgressed(const gfx::Animation* animation);
  void AnimationEnded(const gfx::Animation* animation) override;

  // Adds the rail's child layout to the contents area's |layout| and takes
  // its column off the left of |available_space|: 44 pixels while the rail
  // is visible, none while it is hidden.
  void AddToContentsLayout(views::ProposedLayout& layout, gfx::Rect& available_space);

 private:
  friend class VornAppRailTestApi;

  // The orange of the account letter and of the nudge pill.
  static constexpr SkColor kAccentColor = 0xFFE2551B;

  // Buttons and rebuild (vorn_app_rail.cc).
  void WatchLocalState();
  // Rebuilds every button from the preferences.
  void Rebuild();
  void RemoveButtons();
  void AddAppButtons();
  void AddAddButton();
  // The earn buttons, each with its item's id, and the account item are
  // made before the bottom group they go into, which exists only when there
  // is one of them.
  using EarnButtons = std::vector<std::pair<std::unique_ptr<views::Button>, std::string>>;
  EarnButtons MakeEarnButtons();
  std::unique_ptr<views::Button> MakeAccountButton();
  void AddBottomGroup(EarnButtons earn_buttons, std::unique_ptr<views::Button> account);
  // Builds an app or earn button: the icon when |icon| is a PNG data URL,
  // else the name's first character. The caller owns the button.
  static std::unique_ptr<views::Button> MakeAppButton(const std::string& name,
                                                      const std::optional<std::string>& icon,
                                                      base::RepeatingClosure pressed);
  // The first character of |utf8| (one code point, U+FFFD for an ill-formed
  // sequence), empty for an empty text.
  static std::u16string FirstCharacter(const std::string& utf8);
  // Highlights the button (app, or earn item naming it through "panel:") of
  // the active app.
  void UpdateSelection();
  // Shows the rail exactly in a normal window, out of fullscreen, with items,
  // while "vorn.sidebar.rail" is true.
  void UpdateVisibility();
  // Ends the ink ripples left on the buttons by a click.
  void ClearInkDrops();
  void ClearInkDropsSoon();

  // Clicks, side panel and split view (vorn_app_rail_open.cc). The click
  // handlers take their argument by value: it lives in the pressed button's
  // callback, and what they set off may rebuild the buttons.
  void OnAppButtonPressed(std::string app_id);
  void OnEarnItemPressed(std::string url);
  void OpenApp(const std::string& app_id);
  void OpenInSplitView(const std::string& app_id);
  void OnOpenAppChanged();
  void OnExpandChanged();
  void OnSplitChanged();
  // The window's side panel shows an extension's panel (entry kExtension).
  bool SidePanelShowsExtensionPanel() const;
  // Gives the side panel its own width back after a full-width expand.
  void UnExpandSidePanel();

  // Menus (vorn_app_rail_menus.cc).
  void OnAddButtonPressed();
  // The address of the active tab's last committed page when it is https.
  std::optional<GURL> ActiveTabHttpsUrl() const;

  // Nudge (vorn_app_rail_nudge.cc).
  void ShowNudge();
  // The earn button of the item with |id|, when this rail shows one.
  views::Button* FindEarnButton(const std::string& id) const;
  void OpenNudgePopup(const std::string& text);
  void PlaceNudge(const views::Button* anchor);
  void OnNudgeResult(bool accepted);
  std::unique_ptr<views::Widget> CreateNudgeWidget(views::Widget::InitParams params);
  std::unique_ptr<VornNudgeView> BuildNudgeView(std::u16string text,
                                                base::RepeatingClosure on_accept,
                                                base::RepeatingClosure on_dismiss);

  // views::ContextMenuController:
  void ShowContextMenuForViewImpl(views::View* source,
                                  const gfx::Point& point,
                                  ui::mojom::MenuSourceType source_type) override;
  // ui::SimpleMenuModel::Delegate:
  bool IsCommandIdChecked(int command_id) const override;
  bool IsCommandIdEnabled(int command_id) const override;
  bool IsCommandIdVisible(int command_id) const override;
  bool GetAcceleratorForCommandId(int command_id, ui::Accelerator* accelerator) const override;
  // gfx::AnimationDelegate:
  void AnimationProgressed(const gfx::Animation* animation) override;
  // views::ViewObserver:
  void OnViewIsDeleting(views::View* observed_view) override;

  raw_ptr<BrowserView> browser_view_;
  bool is_normal_window_ = false;
  raw_ptr<views::BoxLayout> layout_ = nullptr;
  PrefChangeRegistrar local_state_registrar_;
  base::CallbackListSubscription fullscreen_subscription_;
  bool has_apps_ = false;
  bool has_bottom_items_ = false;
  std::string active_app_id_;
  raw_ptr<views::View> observed_side_panel_ = nullptr;
  raw_ptr<views::Button> add_button_ = nullptr;
  raw_ptr<views::Button> account_button_ = nullptr;
  std::vector<std::string> earn_panel_ids_;
  bool side_panel_expanded_ = false;
  std::vector<RailButtonEntry> app_buttons_;
  std::vector<RailButtonEntry> earn_buttons_;
  std::string last_nudge_json_;
  std::unique_ptr<views::Widget> nudge_widget_;
  gfx::Point nudge_origin_;
  gfx::Size nudge_full_size_;
  std::string nudge_panel_id_;
  gfx::SlideAnimation nudge_animation_{this};
  base::OneShotTimer nudge_hide_timer_;
  std::string context_menu_app_id_;
  std::unique_ptr<ui::SimpleMenuModel> menu_model_;
  std::unique_ptr<views::MenuRunner> menu_runner_;
  base::WeakPtrFactory<VornAppRail> weak_factory_{this};
};

}  // namespace vorn

#endif  // CHROME_BROWSER_VORN_VORN_APP_RAIL_H_
