/*
 * Gives tests a view into one rail's private state and lets them call some of its private steps.
 * It keeps no state but the rail's pointer, so each getter reads what the rail holds at that
 * moment, and the object must not be used after the rail is gone.
 */
#ifndef CHROME_BROWSER_VORN_TEST_VORN_APP_RAIL_TEST_API_H_
#define CHROME_BROWSER_VORN_TEST_VORN_APP_RAIL_TEST_API_H_

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/functional/callback.h"
#include "chrome/browser/vorn/vorn_app_rail.h"
#include "ui/gfx/animation/slide_animation.h"
#include "ui/views/controls/button/button.h"
#include "ui/views/controls/menu/menu_runner.h"
#include "ui/views/widget/widget.h"

namespace vorn {

// What the rail's tests read of its state and call of its private steps.
class VornAppRailTestApi {
 public:
  explicit VornAppRailTestApi(VornAppRail* rail) : rail_(rail) {}

  // The reference follows the rail's own vector. A rebuild clears it and destroys the buttons, so
  // fetch the entries again after a pref change instead of keeping button pointers.
  const std::vector<VornAppRail::RailButtonEntry>& app_buttons() const {
    return rail_->app_buttons_;
  }
  const std::vector<VornAppRail::RailButtonEntry>& earn_buttons() const {
    return rail_->earn_buttons_;
  }
  views::Button* add_button() const { return rail_->add_button_; }
  // Null when the account pref gives no address.
  views::Button* account_button() const { return rail_->account_button_; }

  const std::string& active_app_id() const { return rail_->active_app_id_; }
  // Sets the field only; call UpdateSelection() afterwards to move the highlight.
  void set_active_app_id(const std::string& id) { rail_->active_app_id_ = id; }
  bool side_panel_expanded() const { return rail_->side_panel_expanded_; }
  void UpdateSelection() { rail_->UpdateSelection(); }
  void ClearInkDropsSoon() { rail_->ClearInkDropsSoon(); }

  const std::string& context_menu_app_id() const { return rail_->context_menu_app_id_; }
  views::MenuRunner* menu_runner() const { return rail_->menu_runner_.get(); }

  views::Widget* nudge_widget() const { return rail_->nudge_widget_.get(); }
  const gfx::SlideAnimation& nudge_animation() const { return rail_->nudge_animation_; }
  bool nudge_hide_timer_running() const { return rail_->nudge_hide_timer_.IsRunning(); }
  const std::string& last_nudge_json() const { return rail_->last_nudge_json_; }

  // Static like the function it forwards to, so a button can be made and checked without a rail.
  static std::unique_ptr<views::Button> MakeAppButton(const std::string& name,
                                                      const std::optional<std::string>& icon,
                                                      base::RepeatingClosure pressed) {
    return VornAppRail::MakeAppButton(name, icon, std::move(pressed));
  }
  static std::u16string FirstCharacter(const std::string& utf8) {
    return VornAppRail::FirstCharacter(utf8);
  }

 private:
  VornAppRail* rail_;
};

}  // namespace vorn

#endif  // CHROME_BROWSER_VORN_TEST_VORN_APP_RAIL_TEST_API_H_
