// The tab menu button pressed with whatever the companion extension (or a
// damaged Local State) put into "vorn.workspaces": the menus are built, every
// row is asked for its label, state and check mark, and every workspace item
// is chosen, each choice writing a request that must read back as JSON.

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/check.h"
#include "base/json/json_reader.h"
#include "base/logging.h"
#include "base/no_destructor.h"
#include "base/test/task_environment.h"
#include "base/values.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/vorn/vorn_tab_menu.h"
#include "chrome/browser/vorn/vorn_workspace_prefs.h"
#include "chrome/test/base/scoped_testing_local_state.h"
#include "chrome/test/base/testing_profile.h"
#include "components/prefs/pref_service.h"
#include "ui/base/models/menu_model.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/views/controls/menu/menu_runner.h"
#include "ui/views/test/views_test_utils.h"
#include "ui/views/view_utils.h"
#include "ui/views/widget/widget.h"

namespace {

struct Environment {
  Environment() {
    window = BrowserView::CreateBrowserWindow(
        Browser::Create(Browser::CreateParams(BrowserWindowInterface::TYPE_NORMAL, &profile, true)),
        gfx::Rect(0, 0, 1000, 600));
    views::test::RunScheduledLayout(window.get());
    views::View* region =
        static_cast<BrowserView*>(window->GetContentsView())->tab_strip_region_view();
    CHECK(region && !region->children().empty());
    button = views::AsViewClass<vorn::TabMenuButton>(region->children().front());
    CHECK(button);
  }

  base::test::TaskEnvironment task_environment{base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  ScopedTestingLocalState local_state;
  TestingProfile profile;
  std::unique_ptr<views::Widget> window;
  vorn::TabMenuButton* button = nullptr;
};

// Asks every row what the menu shows; returns the Workspaces submenu.
ui::MenuModel* WalkRows(ui::MenuModel* model) {
  ui::MenuModel* workspaces = nullptr;
  for (size_t i = 0; i < model->GetItemCount(); ++i) {
    if (model->GetTypeAt(i) == ui::MenuModel::TYPE_SEPARATOR)
      continue;
    model->GetLabelAt(i);
    model->IsEnabledAt(i);
    model->IsItemCheckedAt(i);
    if (model->GetTypeAt(i) == ui::MenuModel::TYPE_SUBMENU)
      workspaces = model->GetSubmenuModelAt(i);
  }
  return workspaces;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  logging::SetMinLogLevel(logging::LOGGING_FATAL);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static base::NoDestructor<Environment> env;
  PrefService* local_state = env->local_state.Get();
  local_state->SetString(vorn::kWorkspaces,
                         std::string_view(reinterpret_cast<const char*>(data), size));

  env->button->ShowMenu();
  views::MenuRunner* runner = views::MenuRunner::GetOpenMenuRunnerForTesting();
  CHECK(runner);
  ui::MenuModel* workspaces = WalkRows(runner->GetModelForTesting());
  CHECK_LE(env->button->workspaces_for_testing().size(), vorn::TabMenuButton::kMaxWorkspaces);
  if (!workspaces)
    return 0;
  WalkRows(workspaces);

  // The product's own items only: the browser commands would change the
  // window for the next input.
  for (size_t i = 0; i < workspaces->GetItemCount(); ++i) {
    if (workspaces->GetTypeAt(i) == ui::MenuModel::TYPE_SEPARATOR)
      continue;
    const int command = workspaces->GetCommandIdAt(i);
    if (command < vorn::TabMenuButton::kNewWorkspaceCommand)
      continue;
    workspaces->ActivatedAt(i, 0);
    std::optional<base::Value::Dict> request = base::JSONReader::ReadDict(
        local_state->GetString(vorn::kWorkspaceRequest), base::JSON_PARSE_RFC);
    CHECK(request);
    CHECK(request->FindString("action"));
    CHECK(request->FindString("id"));
    CHECK(request->FindInt("window"));
    CHECK(request->FindDouble("at"));
    if (command >= vorn::TabMenuButton::kFirstWorkspaceCommand) {
      const size_t index =
          static_cast<size_t>(command - vorn::TabMenuButton::kFirstWorkspaceCommand);
      CHECK_LT(index, env->button->workspaces_for_testing().size());
      CHECK(*request->FindString("id") == env->button->workspaces_for_testing()[index].id);
    }
  }
  return 0;
}
