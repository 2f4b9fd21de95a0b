/*
 * Checks box layout geometry on real view trees. Each test installs a layout, adds children with
 * fixed preferred sizes, gives the host a size and compares the resulting bounds with rectangles
 * worked out by hand. Tests of a single setup use the fixture's host, while the tests that loop
 * over alignments build a new host for each case so that children from one case don't pile up in
 * the next. Preferred sizes are checked as well, since they must count the same insets and gaps as
 * the placement does.
 */
#include "ui/views/layout/box_layout.h"

#include <memory>

#include <gtest/gtest.h>

#include "ui/views/border.h"
#include "ui/views/test/views_test_utils.h"
#include "ui/views/view.h"

namespace views {
namespace {

// Fixes the preferred size, so the expected bounds depend on the layout's arithmetic alone.
std::unique_ptr<View> Sized(int width, int height) {
  auto view = std::make_unique<View>();
  view->SetPreferredSize(gfx::Size(width, height));
  return view;
}

class BoxLayoutTest : public testing::Test {
 protected:
  // Sizes the host first, because the layout pass places children within the current size. The
  // pass runs at once, so bounds can be read straight after.
  void LayOut(const gfx::Size& size) {
    host_.SetSize(size);
    host_.DeprecatedLayoutImmediately();
  }
  // GoogleTest builds a new fixture for each test, so children and layout manager never carry
  // over.
  View host_;
};

// The app rail's column: vertical, insets 8/4/8/4, spacing 6, centred on the
// cross axis, a spacer with flex 1 that pushes the rest to the bottom.
TEST_F(BoxLayoutTest, VerticalColumnWithCenteredChildrenAndOneFlexSpacer) {
  auto* layout = host_.SetLayoutManager(std::make_unique<BoxLayout>(
      BoxLayout::Orientation::kVertical, gfx::Insets::TLBR(8, 4, 8, 4), 6));
  layout->SetCrossAxisAlignment(BoxLayout::CrossAxisAlignment::kCenter);
  View* a = host_.AddChildView(Sized(36, 36));
  View* b = host_.AddChildView(Sized(36, 36));
  View* spacer = host_.AddChildView(std::make_unique<View>());
  layout->SetFlexForView(spacer, 1);
  View* line = host_.AddChildView(Sized(24, 1));
  View* c = host_.AddChildView(Sized(28, 28));

  // Preferred: widest child plus insets; heights plus four gaps plus insets.
  EXPECT_EQ(gfx::Size(44, 8 + 36 + 6 + 36 + 6 + 0 + 6 + 1 + 6 + 28 + 8),
            host_.GetPreferredSize());

  // The width equals the preferred 44, which leaves 36 inside the insets. Each x is 4 plus half
  // the unused width: 4 + (36 - 24) / 2 = 10 for the line. Going down, the line starts at 92 + 259
  // + 6 = 357 and the last child at 357 + 1 + 6 = 364.
  LayOut(gfx::Size(44, 400));
  EXPECT_EQ(gfx::Rect(4, 8, 36, 36), a->bounds());
  EXPECT_EQ(gfx::Rect(4, 50, 36, 36), b->bounds());
  // The spacer takes the free height, 400 - 141 = 259, and keeps its
  // preferred width of 0, centred.
  EXPECT_EQ(gfx::Rect(22, 92, 0, 259), spacer->bounds());
  EXPECT_EQ(gfx::Rect(10, 357, 24, 1), line->bounds());
  EXPECT_EQ(gfx::Rect(8, 364, 28, 28), c->bounds());
  EXPECT_EQ(400 - 8, c->bounds().bottom());
}

TEST_F(BoxLayoutTest, HiddenChildrenTakeNoSpaceAndGetNoGap) {
  host_.SetLayoutManager(
      std::make_unique<BoxLayout>(BoxLayout::Orientation::kHorizontal, gfx::Insets(2), 5));
  View* a = host_.AddChildView(Sized(10, 10));
  View* hidden = host_.AddChildView(Sized(50, 10));
  View* b = host_.AddChildView(Sized(20, 10));
  hidden->SetVisible(false);
  // Counting the hidden child would add its 50 and a second gap of 5 to the width.
  EXPECT_EQ(gfx::Size(2 + 10 + 5 + 20 + 2, 14), host_.GetPreferredSize());
  LayOut(gfx::Size(100, 14));
  // Stretch is the default cross alignment.
  EXPECT_EQ(gfx::Rect(2, 2, 10, 10), a->bounds());
  // The second visible child starts at 2 + 10 + 5 = 17. It stays 20 wide although the host has
  // room to spare, as no child has a flex.
  EXPECT_EQ(gfx::Rect(17, 2, 20, 10), b->bounds());
}

// The children fill 30 of 100, so 70 is free: centring puts half of it, 35, before the group and
// end alignment puts all of it there.
TEST_F(BoxLayoutTest, MainAxisAlignmentPlacesTheGroupWithoutFlex) {
  struct Case {
    BoxLayout::MainAxisAlignment alignment;
    int first_x;
  } cases[] = {
      {BoxLayout::MainAxisAlignment::kStart, 0},
      {BoxLayout::MainAxisAlignment::kCenter, 35},
      {BoxLayout::MainAxisAlignment::kEnd, 70},
  };
  for (const Case& c : cases) {
    View host;
    auto* layout = host.SetLayoutManager(std::make_unique<BoxLayout>());
    layout->SetMainAxisAlignment(c.alignment);
    View* a = host.AddChildView(Sized(10, 10));
    View* b = host.AddChildView(Sized(20, 10));
    // No explicit layout call follows; setting the size has to be enough to place the children.
    host.SetSize(gfx::Size(100, 10));
    EXPECT_EQ(c.first_x, a->x());
    EXPECT_EQ(c.first_x + 10, b->x());
  }
}

TEST_F(BoxLayoutTest, FlexSharesAddUpExactly) {
  auto* layout = host_.SetLayoutManager(std::make_unique<BoxLayout>());
  View* a = host_.AddChildView(Sized(0, 10));
  View* b = host_.AddChildView(Sized(0, 10));
  View* c = host_.AddChildView(Sized(0, 10));
  layout->SetFlexForView(a, 1);
  layout->SetFlexForView(b, 1);
  layout->SetFlexForView(c, 1);
  // 100 doesn't divide evenly by three. The checks therefore ask for a full sum and touching
  // edges, and leave open which child gets the odd pixel.
  LayOut(gfx::Size(100, 10));
  EXPECT_EQ(100, a->width() + b->width() + c->width());
  EXPECT_EQ(a->bounds().right(), b->x());
  EXPECT_EQ(b->bounds().right(), c->x());
  EXPECT_EQ(100, c->bounds().right());
}

// A 9 high child in a 30 high host leaves 21: centring rounds 10.5 down to 10, and end alignment
// uses all 21. The width stays 20 in each case, because the cross alignment has no say on the main
// axis.
TEST_F(BoxLayoutTest, CrossAxisAlignments) {
  struct Case {
    BoxLayout::CrossAxisAlignment alignment;
    gfx::Rect bounds;
  } cases[] = {
      {BoxLayout::CrossAxisAlignment::kStretch, gfx::Rect(0, 0, 20, 30)},
      {BoxLayout::CrossAxisAlignment::kStart, gfx::Rect(0, 0, 20, 9)},
      {BoxLayout::CrossAxisAlignment::kCenter, gfx::Rect(0, 10, 20, 9)},
      {BoxLayout::CrossAxisAlignment::kEnd, gfx::Rect(0, 21, 20, 9)},
  };
  for (const Case& c : cases) {
    View host;
    auto* layout = host.SetLayoutManager(std::make_unique<BoxLayout>());
    layout->SetCrossAxisAlignment(c.alignment);
    View* child = host.AddChildView(Sized(20, 9));
    host.SetSize(gfx::Size(50, 30));
    EXPECT_EQ(c.bounds, child->bounds());
  }
}

// Border 3 and inset 1 make 4 on each side, so a 10 by 10 child needs 18 by 18 and sits at (4, 4).
TEST_F(BoxLayoutTest, HostBorderAddsToTheInsets) {
  host_.SetBorder(CreateEmptyBorder(gfx::Insets(3)));
  host_.SetLayoutManager(
      std::make_unique<BoxLayout>(BoxLayout::Orientation::kVertical, gfx::Insets(1)));
  View* a = host_.AddChildView(Sized(10, 10));
  EXPECT_EQ(gfx::Size(18, 18), host_.GetPreferredSize());
  LayOut(gfx::Size(18, 18));
  EXPECT_EQ(gfx::Rect(4, 4, 10, 10), a->bounds());
}

TEST_F(BoxLayoutTest, AChildsVisibilityChangeLaysTheHostOutAgain) {
  host_.SetLayoutManager(std::make_unique<BoxLayout>(BoxLayout::Orientation::kVertical));
  View* a = host_.AddChildView(Sized(10, 10));
  View* b = host_.AddChildView(Sized(10, 10));
  LayOut(gfx::Size(10, 40));
  EXPECT_EQ(10, b->y());
  a->SetVisible(false);
  // Hiding the child must mark the host by itself; the test never invalidates it. The scheduled
  // pass then moves the remaining child from 10 up to 0.
  EXPECT_TRUE(host_.needs_layout());
  test::RunScheduledLayout(&host_);
  EXPECT_EQ(0, b->y());
}

}  // namespace
}  // namespace views
