#include "ui/views/controls/menu/menu_runner.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/test/task_environment.h"
#include "ui/base/models/simple_menu_model.h"

namespace views {
namespace {

class Recorder : public ui::SimpleMenuModel::Delegate {
 public:
  bool IsCommandIdEnabled(int command_id) const override { return command_id != 2; }
  void ExecuteCommand(int command_id, int event_flags) override {
    events.push_back("execute:" + std::to_string(command_id));
    if (on_execute)
      on_execute();
  }
  void MenuWillShow(ui::SimpleMenuModel* source) override { events.push_back("show"); }
  void MenuClosed(ui::SimpleMenuModel* source) override { events.push_back("closed"); }

  std::vector<std::string> events;
  std::function<void()> on_execute;
};

class MenuRunnerTest : public testing::Test {
 protected:
  MenuRunnerTest() {
    model_.AddItem(1, u"One");
    model_.AddItem(2, u"Two");
    submenu_.AddItem(11, u"Eleven");
    model_.AddSubMenu(10, u"More", &submenu_);
  }
  ~MenuRunnerTest() override { MenuRunner::SetRunHookForTesting(MenuRunner::RunHook()); }

  void Run(MenuRunner* runner) {
    runner->RunMenuAt(nullptr, nullptr, gfx::Rect(5, 6, 0, 0), MenuAnchorPosition::kTopLeft,
                      ui::mojom::MenuSourceType::kMouse);
  }

  base::test::TaskEnvironment task_environment_;
  Recorder recorder_;
  ui::SimpleMenuModel model_{&recorder_};
  ui::SimpleMenuModel submenu_{&recorder_};
};

TEST_F(MenuRunnerTest, StaysOpenUntilTheUserActs) {
  int closed = 0;
  MenuRunner runner(&model_, MenuRunner::CONTEXT_MENU,
                    base::BindRepeating([](int* c) { ++*c; }, &closed));
  Run(&runner);
  EXPECT_TRUE(runner.IsRunning());
  EXPECT_EQ(&runner, MenuRunner::GetOpenMenuRunnerForTesting());
  ASSERT_TRUE(runner.last_run_args_for_testing());
  EXPECT_EQ(gfx::Rect(5, 6, 0, 0), runner.last_run_args_for_testing()->anchor_bounds);
  EXPECT_EQ(ui::mojom::MenuSourceType::kMouse, runner.last_run_args_for_testing()->source_type);

  // A disabled item and a submenu item cannot be chosen.
  EXPECT_FALSE(runner.SelectCommandForTesting(2));
  EXPECT_FALSE(runner.SelectCommandForTesting(10));
  EXPECT_FALSE(runner.SelectCommandForTesting(99));
  EXPECT_TRUE(runner.IsRunning());

  EXPECT_TRUE(runner.SelectCommandForTesting(11));
  EXPECT_FALSE(runner.IsRunning());
  EXPECT_EQ(nullptr, MenuRunner::GetOpenMenuRunnerForTesting());
  EXPECT_EQ((std::vector<std::string>{"show", "execute:11", "closed"}), recorder_.events);
  EXPECT_EQ(1, closed);
  EXPECT_FALSE(runner.SelectCommandForTesting(1));
}

TEST_F(MenuRunnerTest, DismissingRunsNoCommand) {
  MenuRunner runner(&model_, MenuRunner::HAS_MNEMONICS);
  Run(&runner);
  runner.DismissForTesting();
  EXPECT_FALSE(runner.IsRunning());
  EXPECT_EQ((std::vector<std::string>{"show", "closed"}), recorder_.events);
}

TEST_F(MenuRunnerTest, DestroyingTheRunnerClosesTheMenuQuietly) {
  auto runner = std::make_unique<MenuRunner>(&model_, MenuRunner::HAS_MNEMONICS);
  Run(runner.get());
  runner.reset();
  EXPECT_EQ(nullptr, MenuRunner::GetOpenMenuRunnerForTesting());
  EXPECT_EQ((std::vector<std::string>{"show"}), recorder_.events);
}

TEST_F(MenuRunnerTest, ModelDestroyedBeforeTheRunnerIsNotTouched) {
  auto model = std::make_unique<ui::SimpleMenuModel>(&recorder_);
  model->AddItem(1, u"One");
  auto runner = std::make_unique<MenuRunner>(model.get(), MenuRunner::HAS_MNEMONICS);
  Run(runner.get());
  model.reset();
  EXPECT_FALSE(runner->SelectCommandForTesting(1));
  runner->DismissForTesting();
  runner.reset();
  EXPECT_EQ((std::vector<std::string>{"show"}), recorder_.events);
}

TEST_F(MenuRunnerTest, HookActsAsTheUserWhenTheMenuOpens) {
  MenuRunner::SetRunHookForTesting(base::BindRepeating(
      [](MenuRunner* runner) { EXPECT_TRUE(runner->SelectCommandForTesting(1)); }));
  MenuRunner runner(&model_, MenuRunner::HAS_MNEMONICS);
  Run(&runner);
  EXPECT_FALSE(runner.IsRunning());
  EXPECT_EQ((std::vector<std::string>{"show", "execute:1", "closed"}), recorder_.events);
}

TEST_F(MenuRunnerTest, CommandMayDeleteTheRunner) {
  auto runner = std::make_unique<MenuRunner>(&model_, MenuRunner::HAS_MNEMONICS);
  recorder_.on_execute = [&runner] { runner.reset(); };
  Run(runner.get());
  EXPECT_TRUE(runner->SelectCommandForTesting(1));
  EXPECT_FALSE(runner);
  EXPECT_EQ((std::vector<std::string>{"show", "execute:1"}), recorder_.events);
}

}  // namespace
}  // namespace views
