#include "ui/views/controls/menu/menu_runner.h"

#include <algorithm>
#include <vector>

#include "base/no_destructor.h"
#include "ui/base/models/menu_model.h"

namespace views {
namespace {

MenuRunner::RunHook& CurrentRunHook() {
  static base::NoDestructor<MenuRunner::RunHook> hook;
  return *hook;
}

std::vector<MenuRunner*>& OpenRunners() {
  static base::NoDestructor<std::vector<MenuRunner*>> runners;
  return *runners;
}

void ForgetOpenRunner(MenuRunner* runner) {
  auto& runners = OpenRunners();
  runners.erase(std::remove(runners.begin(), runners.end(), runner), runners.end());
}

}  // namespace

MenuRunner::MenuRunner(ui::MenuModel* menu_model,
                       int32_t run_types,
                       base::RepeatingClosure on_menu_closed_callback)
    : model_(menu_model),
      model_weak_(menu_model ? menu_model->AsWeakPtr() : nullptr),
      run_types_(run_types),
      on_menu_closed_callback_(std::move(on_menu_closed_callback)) {}

MenuRunner::~MenuRunner() {
  if (running_) {
    running_ = false;
    ForgetOpenRunner(this);
  }
}

void MenuRunner::RunMenuAt(Widget* parent,
                           MenuButtonController* button_controller,
                           const gfx::Rect& bounds,
                           MenuAnchorPosition anchor,
                           ui::mojom::MenuSourceType source_type,
                           gfx::NativeView native_view_for_gestures) {
  if (running_ || !model_weak_)
    return;
  last_run_args_ = RunArgs{parent, button_controller, bounds, anchor, source_type};
  running_ = true;
  OpenRunners().push_back(this);
  base::WeakPtr<MenuRunner> self = weak_factory_.GetWeakPtr();
  model_->MenuWillShow();
  if (!self || !running_)
    return;
  if (CurrentRunHook())
    CurrentRunHook().Run(this);
}

void MenuRunner::Cancel() {
  Close(/*notify=*/true);
}

void MenuRunner::Close(bool notify) {
  if (!running_)
    return;
  running_ = false;
  ForgetOpenRunner(this);
  closing_event_time_ = base::TimeTicks::Now();
  if (!notify)
    return;
  base::WeakPtr<MenuRunner> self = weak_factory_.GetWeakPtr();
  if (model_weak_)
    model_weak_->MenuWillClose();
  if (self && on_menu_closed_callback_)
    on_menu_closed_callback_.Run();
}

// static
void MenuRunner::SetRunHookForTesting(RunHook hook) {
  CurrentRunHook() = std::move(hook);
}

// static
MenuRunner* MenuRunner::GetOpenMenuRunnerForTesting() {
  auto& runners = OpenRunners();
  return runners.empty() ? nullptr : runners.back();
}

bool MenuRunner::SelectCommandForTesting(int command_id, int event_flags) {
  if (!running_ || !model_weak_)
    return false;
  ui::MenuModel* model = model_;
  const std::optional<size_t> index =
      ui::MenuModel::GetModelAndIndexForCommandId(command_id, &model);
  if (!index || model->GetTypeAt(*index) == ui::MenuModel::TYPE_SUBMENU ||
      !model->IsVisibleAt(*index) || !model->IsEnabledAt(*index)) {
    return false;
  }
  // The menu closes before the command runs; the command may delete the
  // runner or the models.
  running_ = false;
  ForgetOpenRunner(this);
  closing_event_time_ = base::TimeTicks::Now();
  base::WeakPtr<MenuRunner> self = weak_factory_.GetWeakPtr();
  base::WeakPtr<ui::MenuModel> root = model_weak_;
  model->ActivatedAt(*index, event_flags);
  if (!self)
    return true;
  if (root)
    root->MenuWillClose();
  if (self && on_menu_closed_callback_)
    on_menu_closed_callback_.Run();
  return true;
}

void MenuRunner::DismissForTesting() {
  Close(/*notify=*/true);
}

}  // namespace views
