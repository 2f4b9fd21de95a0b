// The app rail of a normal, active window rebuilt from whatever the companion
// extension (or a damaged Local State) puts into "vorn.sidebar.apps",
// "vorn.sidebar.earn" and "vorn.sidebar.account", then shown the
// "vorn.sidebar.nudge" value, which slides out and back.
//
// Input: four lines, in this order: the apps list as JSON, the earn list as
// JSON, the account text and the nudge text. A list line that is not a JSON
// list leaves that list empty, as the preference can hold nothing else.

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/check.h"
#include "base/json/json_reader.h"
#include "base/logging.h"
#include "base/no_destructor.h"
#include "base/strings/string_split.h"
#include "base/test/task_environment.h"
#include "base/time/time.h"
#include "base/values.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/ui/views/frame/multi_contents_view.h"
#include "chrome/browser/vorn/test/vorn_app_rail_test_api.h"
#include "chrome/browser/vorn/vorn_app_rail.h"
#include "chrome/browser/vorn/vorn_app_rail_prefs.h"
#include "chrome/test/base/scoped_testing_local_state.h"
#include "chrome/test/base/testing_profile.h"
#include "components/prefs/pref_service.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/views/test/views_test_utils.h"
#include "ui/views/widget/widget.h"

namespace {

struct Environment {
  base::test::TaskEnvironment task_environment{base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  ScopedTestingLocalState local_state;
  TestingProfile profile;
};

base::Value::List ListOrEmpty(std::string_view json) {
  std::optional<base::Value> value = base::JSONReader::Read(json, base::JSON_PARSE_RFC);
  if (!value || !value->is_list())
    return base::Value::List();
  return std::move(*value).TakeList();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  logging::SetMinLogLevel(logging::LOGGING_FATAL);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static base::NoDestructor<Environment> env;
  std::vector<std::string_view> lines =
      base::SplitStringPiece(std::string_view(reinterpret_cast<const char*>(data), size), "\n",
                             base::KEEP_WHITESPACE, base::SPLIT_WANT_ALL);
  lines.resize(4);
  PrefService* local_state = env->local_state.Get();

  {
    // A new window each time, so no input inherits the last one's nudge.
    std::unique_ptr<views::Widget> window = BrowserView::CreateBrowserWindow(
        Browser::Create(
            Browser::CreateParams(BrowserWindowInterface::TYPE_NORMAL, &env->profile, true)),
        gfx::Rect(0, 0, 800, 600));
    window->Activate();
    views::test::RunScheduledLayout(window.get());
    vorn::VornAppRail* rail = static_cast<BrowserView*>(window->GetContentsView())
                                  ->multi_contents_view()
                                  ->vorn_app_rail();
    CHECK(rail);

    local_state->SetList(vorn::kSidebarApps, ListOrEmpty(lines[0]));
    local_state->SetList(vorn::kSidebarEarn, ListOrEmpty(lines[1]));
    local_state->SetString(vorn::kSidebarAccount, lines[2]);
    views::test::RunScheduledLayout(window.get());
    CHECK(vorn::VornAppRailTestApi(rail).add_button());
    for (const auto& entry : vorn::VornAppRailTestApi(rail).app_buttons())
      CHECK(!entry.id.empty() && entry.button);
    for (const auto& entry : vorn::VornAppRailTestApi(rail).earn_buttons())
      CHECK(!entry.id.empty() && entry.button);

    local_state->SetString(vorn::kSidebarNudge, lines[3]);
    // Past the slide out, the 8 seconds and the slide back.
    env->task_environment.FastForwardBy(base::Seconds(9));
  }
  env->task_environment.RunUntilIdle();

  for (const char* key :
       {vorn::kSidebarApps, vorn::kSidebarEarn, vorn::kSidebarAccount, vorn::kSidebarNudge}) {
    local_state->ClearPref(key);
  }
  return 0;
}
