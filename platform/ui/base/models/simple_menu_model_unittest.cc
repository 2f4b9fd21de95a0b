/*
 * Tests the menu model's layout rules and its use of the delegate. Layouts are compared as short
 * strings, one letter per item, and the second test shares one delegate between a menu and its
 * submenu, so a single set of answers and a single record of executed commands cover both.
 */
#include "ui/base/models/simple_menu_model.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ui {
namespace {

// Answers from sets the test fills in. Disabled and hidden are stored as exceptions, so with empty
// sets each command is unchecked, enabled and visible, as in the base class.
class TestDelegate : public SimpleMenuModel::Delegate {
 public:
  bool IsCommandIdChecked(int command_id) const override { return checked.count(command_id); }
  bool IsCommandIdEnabled(int command_id) const override { return !disabled.count(command_id); }
  bool IsCommandIdVisible(int command_id) const override { return !hidden.count(command_id); }
  void ExecuteCommand(int command_id, int event_flags) override {
    executed.push_back(command_id);
  }

  std::set<int> checked, disabled, hidden;
  std::vector<int> executed;
};

// The layout of a model as a string: "c" command, "k" check, "-" separator,
// "s" submenu.
std::string Shape(const MenuModel& model) {
  std::string shape;
  for (size_t i = 0; i < model.GetItemCount(); ++i) {
    switch (model.GetTypeAt(i)) {
      case MenuModel::TYPE_COMMAND: shape += 'c'; break;
      case MenuModel::TYPE_CHECK: shape += 'k'; break;
      case MenuModel::TYPE_SEPARATOR: shape += '-'; break;
      case MenuModel::TYPE_SUBMENU: shape += 's'; break;
    }
  }
  return shape;
}

TEST(SimpleMenuModelTest, SeparatorsFirstOrDoubledAreDropped) {
  struct Case {
    const char* build;  // 'c' item, '-' separator
    const char* shape;
  } cases[] = {
      {"-", ""},         {"-c", "c"},       {"c-", "c-"},        {"c--c", "c-c"},
      {"c-c-c", "c-c-c"}, {"--c---c-", "c-c-"}, {"", ""},
  };
  // In "--c---c-" the two leading separators go, one of the middle three stays and the last stays,
  // giving "c-c-". A trailing separator is kept because nothing is known yet about what follows
  // it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.build);
    SimpleMenuModel model(nullptr);
    int id = 1;
    for (const char* p = c.build; *p; ++p) {
      if (*p == '-')
        model.AddSeparator(NORMAL_SEPARATOR);
      else
        model.AddItem(id++, u"item");
    }
    // Shape returns a std::string, so this compares text and not pointers.
    EXPECT_EQ(c.shape, Shape(model));
  }
}

TEST(SimpleMenuModelTest, DelegateAnswersStateAndRunsCommands) {
  TestDelegate delegate;
  delegate.checked = {3};
  delegate.disabled = {2};
  delegate.hidden = {4};
  SimpleMenuModel submenu(&delegate);
  submenu.AddCheckItem(3, u"Three");
  submenu.AddItem(4, u"Four");
  SimpleMenuModel model(&delegate);
  model.AddItem(1, u"One");
  model.AddItem(2, u"Two");
  model.AddSeparator(NORMAL_SEPARATOR);
  model.AddSubMenu(10, u"More", &submenu);

  EXPECT_EQ("cc-s", Shape(model));
  EXPECT_EQ(u"Two", model.GetLabelAt(1));
  EXPECT_TRUE(model.IsEnabledAt(0));
  EXPECT_FALSE(model.IsEnabledAt(1));
  EXPECT_FALSE(model.IsEnabledAt(2));  // separator
  // The separator takes index 2, which puts the submenu at 3.
  EXPECT_EQ(&submenu, model.GetSubmenuModelAt(3));
  EXPECT_TRUE(submenu.IsItemCheckedAt(0));
  EXPECT_FALSE(submenu.IsVisibleAt(1));
  // Only check items can be checked.
  delegate.checked.insert(1);
  EXPECT_FALSE(model.IsItemCheckedAt(0));

  EXPECT_EQ(1u, model.GetIndexOfCommandId(2));
  // Command 3 exists only in the submenu, and this lookup does not descend into it.
  EXPECT_FALSE(model.GetIndexOfCommandId(3));
  MenuModel* found = &model;
  // The pointer goes in as the model to search from and comes out as the one holding the command,
  // here the submenu with command 4 at index 1.
  EXPECT_EQ(1u, MenuModel::GetModelAndIndexForCommandId(4, &found));
  EXPECT_EQ(&submenu, found);

  model.ActivatedAt(0, 0);
  submenu.ActivatedAt(0, 0);
  // Both models report to the same delegate, so the ids appear in the order of activation.
  EXPECT_EQ((std::vector<int>{1, 3}), delegate.executed);
}

}  // namespace
}  // namespace ui
