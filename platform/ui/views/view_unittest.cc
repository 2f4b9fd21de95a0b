/*
 * Checks a view tree through its public interface: metadata, ownership, visibility news, layout
 * flags, context menus, screen bounds, widget hooks and simulated clicks. Observers and small
 * subclasses record what they are told, and the tests compare that record with an expected list or
 * count. An observer that would be destroyed before its view is taken off the view first.
 */
#include "ui/views/view.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "ui/accessibility/ax_action_data.h"
#include "ui/base/metadata/metadata_header_macros.h"
#include "ui/base/metadata/metadata_impl_macros.h"
#include "ui/events/event.h"
#include "ui/views/context_menu_controller.h"
#include "ui/views/controls/button/image_button.h"
#include "ui/views/controls/button/label_button.h"
#include "ui/views/controls/separator.h"
#include "ui/views/view_observer.h"
#include "ui/views/view_utils.h"
#include "ui/views/widget/widget.h"

namespace views {

// Declares metadata of its own, so its name and type can be told apart from LabelButton's.
class TestSubButton : public LabelButton {
  METADATA_HEADER(TestSubButton, LabelButton);

 public:
  TestSubButton() = default;
};

BEGIN_METADATA(TestSubButton)
END_METADATA

namespace {

// Turns each call it overrides into a line of text, so one vector comparison checks which calls
// came, for which view and in what order. Views are known by the pointers a, b and c; others show
// as a question mark.
class RecordingObserver : public ViewObserver {
 public:
  void OnViewVisibilityChanged(View* observed, View* starting) override {
    events.push_back("visibility:" + Name(observed) + "<-" + Name(starting));
  }
  void OnViewIsDeleting(View* observed) override {
    events.push_back("deleting:" + Name(observed));
    // Leaves the list while the view is still walking it, which base::ObserverList allows.
    observed->RemoveObserver(this);
  }
  void OnViewPreferredSizeChanged(View* observed) override {
    events.push_back("preferred:" + Name(observed));
  }

  std::string Name(View* v) { return v == a ? "a" : v == b ? "b" : v == c ? "c" : "?"; }
  View* a = nullptr;
  View* b = nullptr;
  View* c = nullptr;
  std::vector<std::string> events;
};

TEST(ViewTest, MetadataNamesTheClassAndItsParents) {
  View plain;
  EXPECT_EQ("View", plain.GetClassName());
  ImageButton image;
  EXPECT_EQ("ImageButton", image.GetClassName());
  EXPECT_EQ("Button", image.GetClassMetaData()->parent_class_meta_data()->type_name());
  EXPECT_EQ(
      "View",
      image.GetClassMetaData()->parent_class_meta_data()->parent_class_meta_data()->type_name());
  // View is the root of the metadata chain, so it has no parent entry.
  EXPECT_EQ(nullptr, plain.GetClassMetaData()->parent_class_meta_data());

  TestSubButton sub;
  EXPECT_EQ("TestSubButton", sub.GetClassName());
  EXPECT_TRUE(IsViewClass<TestSubButton>(&sub));
  EXPECT_TRUE(IsViewClass<LabelButton>(&sub));
  EXPECT_TRUE(IsViewClass<Button>(&sub));
  EXPECT_TRUE(IsViewClass<View>(&sub));
  EXPECT_FALSE(IsViewClass<ImageButton>(&sub));
  EXPECT_FALSE(IsViewClass<TestSubButton>(&plain));
  EXPECT_FALSE(IsViewClass<LabelButton>(nullptr));
}

TEST(ViewTest, ChildrenAreOwnedAndRemovedAllAtOnce) {
  View parent;
  View* first = parent.AddChildView(std::make_unique<View>());
  View* second = parent.AddChildView(std::make_unique<Separator>());
  ASSERT_EQ(2u, parent.children().size());
  EXPECT_EQ(first, parent.children()[0]);
  EXPECT_EQ(second, parent.children()[1]);
  EXPECT_EQ(&parent, first->parent());
  EXPECT_EQ(1u, parent.GetIndexOf(second));

  RecordingObserver observer;
  observer.a = first;
  // The observer outlives the child and records its deletion, which shows that removing all
  // children also destroys them.
  first->AddObserver(&observer);
  parent.RemoveAllChildViews();
  EXPECT_TRUE(parent.children().empty());
  EXPECT_EQ((std::vector<std::string>{"deleting:a"}), observer.events);

  View* child = parent.AddChildView(std::make_unique<View>());
  // Unlike RemoveAllChildViews, this hands the child back alive, and |back| deletes it at the end
  // of the test.
  std::unique_ptr<View> back = parent.RemoveChildViewT(child);
  EXPECT_EQ(nullptr, back->parent());
  EXPECT_TRUE(parent.children().empty());
}

TEST(ViewTest, VisibilityTellsTheViewAndItsDescendants) {
  View root;
  View* a = root.AddChildView(std::make_unique<View>());
  View* b = a->AddChildView(std::make_unique<View>());
  RecordingObserver observer;
  observer.a = a;
  observer.b = b;
  a->AddObserver(&observer);
  b->AddObserver(&observer);

  a->SetVisible(false);
  // The descendant comes first and names a as the start; b's own flag stays true although it is no
  // longer drawn.
  EXPECT_EQ((std::vector<std::string>{"visibility:b<-a", "visibility:a<-a"}), observer.events);
  EXPECT_FALSE(b->IsDrawn());
  EXPECT_TRUE(b->GetVisible());
  observer.events.clear();
  a->SetVisible(false);  // no change, no news
  EXPECT_TRUE(observer.events.empty());
  // A hidden ancestor does not silence b: its own flag changes, so it reports itself as the start.
  b->SetVisible(false);
  EXPECT_EQ((std::vector<std::string>{"visibility:b<-b"}), observer.events);
  a->RemoveObserver(&observer);
  b->RemoveObserver(&observer);
}

TEST(ViewTest, PreferredSizeChangeInvalidatesAncestors) {
  View root;
  root.SetSize(gfx::Size(10, 10));
  View* child = root.AddChildView(std::make_unique<View>());
  // Adding the child flagged root again, so a layout is needed for the flags to start clear.
  root.DeprecatedLayoutImmediately();
  child->DeprecatedLayoutImmediately();
  EXPECT_FALSE(root.needs_layout());
  RecordingObserver observer;
  observer.a = child;
  child->AddObserver(&observer);
  child->SetPreferredSize(gfx::Size(5, 5));
  EXPECT_TRUE(root.needs_layout());
  EXPECT_EQ(gfx::Size(5, 5), child->GetPreferredSize());
  EXPECT_EQ((std::vector<std::string>{"preferred:a"}), observer.events);
  child->RemoveObserver(&observer);
}

TEST(ViewTest, DeletingAnObservedViewTellsItsObserver) {
  RecordingObserver observer;
  auto view = std::make_unique<View>();
  observer.a = view.get();
  view->AddObserver(&observer);
  view.reset();
  EXPECT_EQ((std::vector<std::string>{"deleting:a"}), observer.events);
}

// Keeps the last request and a count, so a test can see both that a menu was asked for and where.
class CountingController : public ContextMenuController {
 public:
  int count = 0;
  View* source = nullptr;
  gfx::Point point;

 protected:
  void ShowContextMenuForViewImpl(View* s,
                                  const gfx::Point& p,
                                  ui::mojom::MenuSourceType source_type) override {
    ++count;
    source = s;
    point = p;
  }
};

TEST(ViewTest, ContextMenuGoesToTheController) {
  View view;
  // With no controller set the request is dropped, so the later count of 1 covers only the second
  // call.
  view.ShowContextMenu(gfx::Point(1, 2), ui::mojom::MenuSourceType::kMouse);
  CountingController controller;
  view.set_context_menu_controller(&controller);
  view.ShowContextMenu(gfx::Point(3, 4), ui::mojom::MenuSourceType::kMouse);
  EXPECT_EQ(1, controller.count);
  EXPECT_EQ(&view, controller.source);
  EXPECT_EQ(gfx::Point(3, 4), controller.point);
}

TEST(ViewTest, BoundsInScreenFollowTheWidget) {
  Widget widget;
  Widget::InitParams params(Widget::InitParams::CLIENT_OWNS_WIDGET);
  params.bounds = gfx::Rect(100, 50, 300, 200);
  widget.Init(std::move(params));
  auto* contents = widget.SetContentsView(std::make_unique<View>());
  View* child = contents->AddChildView(std::make_unique<View>());
  child->SetBounds(10, 20, 30, 40);
  EXPECT_EQ(gfx::Rect(0, 0, 300, 200), contents->bounds());
  // The contents view fills the widget from 0,0, so the child's place on screen is 100 + 10 and 50
  // + 20, giving 110,70 with its size unchanged.
  EXPECT_EQ(gfx::Rect(110, 70, 30, 40), child->GetBoundsInScreen());
  EXPECT_EQ(&widget, child->GetWidget());
  EXPECT_NE(nullptr, child->GetColorProvider());
}

// Counts the hooks, which run for each view of a tree that joins or leaves a widget.
class WidgetWatcher : public View {
 public:
  int added = 0;
  int removed = 0;

 protected:
  void AddedToWidget() override { ++added; }
  void RemovedFromWidget() override { ++removed; }
};

TEST(ViewTest, AddedToWidgetRunsWhenTheTreeJoinsAWidget) {
  auto detached = std::make_unique<View>();
  WidgetWatcher* watcher = detached->AddChildView(std::make_unique<WidgetWatcher>());
  // Being added to a parent outside a widget runs no hook; the count starts when the whole tree is
  // handed over.
  EXPECT_EQ(0, watcher->added);
  Widget widget{Widget::InitParams(Widget::InitParams::CLIENT_OWNS_WIDGET)};
  View* contents = widget.SetContentsView(std::move(detached));
  EXPECT_EQ(1, watcher->added);
  std::unique_ptr<WidgetWatcher> taken = contents->RemoveChildViewT(watcher);
  EXPECT_EQ(1, taken->removed);
  // The raw pointer |watcher| stays valid, as ownership only moves out and back. Joining again
  // counts a second time.
  contents->AddChildView(std::move(taken));
  EXPECT_EQ(2, watcher->added);
}

}  // namespace
}  // namespace views

namespace views {

// What assistive technology and a script playing the user rely on: the
// default action is a click at the view's centre, which presses a button
// exactly when a click could.
TEST(ViewTest, DefaultActionClicksAButtonAsTheMouseWould) {
  struct Case {
    const char* name;
    bool enabled;
    gfx::Size size;
    int expected_presses;
  };
  const Case cases[] = {
      {"enabled, laid out", true, gfx::Size(20, 10), 1},
      {"disabled", false, gfx::Size(20, 10), 0},
      // Nothing to click on.
      {"no size", true, gfx::Size(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int presses = 0;
    LabelButton button(base::BindRepeating([](int* p) { ++*p; }, &presses), u"B");
    button.SetEnabled(c.enabled);
    button.SetSize(c.size);
    ui::AXActionData action;
    action.action = ax::mojom::Action::kDoDefault;
    // The action reports true in all three cases, since it tells that the click was sent and not
    // that the button was pressed.
    EXPECT_TRUE(button.HandleAccessibleAction(action));
    EXPECT_EQ(c.expected_presses, presses);
    // The release must not leave the button in its pressed state.
    EXPECT_NE(Button::STATE_PRESSED, button.GetState());
  }
}

TEST(ViewTest, RightPressAndContextMenuActionOpenTheContextMenu) {
  View view;
  view.SetBounds(10, 20, 30, 40);
  CountingController controller;
  ui::AXActionData action;
  action.action = ax::mojom::Action::kShowContextMenu;
  EXPECT_FALSE(view.HandleAccessibleAction(action));
  view.set_context_menu_controller(&controller);
  EXPECT_TRUE(view.HandleAccessibleAction(action));
  EXPECT_EQ(1, controller.count);
  // Half of 30x40 is 15,20; added to the origin 10,20 that gives 25,40. With no widget, the sum of
  // the offsets stands for the screen position.
  EXPECT_EQ(gfx::Point(25, 40), controller.point);
  // The local point 1,2 plus the view's origin 10,20 is the 11,22 that the controller should get.
  ui::MouseEvent right(ui::EventType::kMousePressed, gfx::Point(1, 2), gfx::Point(11, 22),
                       ui::EF_RIGHT_MOUSE_BUTTON, ui::EF_RIGHT_MOUSE_BUTTON);
  view.OnEvent(&right);
  EXPECT_TRUE(right.handled());
  EXPECT_EQ(2, controller.count);
  EXPECT_EQ(gfx::Point(11, 22), controller.point);
}

}  // namespace views
