/*
 * Runs a horizontal flex layout with one centred child, one flexible child and one plain child,
 * and checks preferred size, bounds and property lookup.
 */
#include "ui/views/layout/flex_layout.h"

#include <memory>

#include <gtest/gtest.h>

#include "ui/views/view.h"
#include "ui/views/view_class_properties.h"

namespace views {
namespace {

std::unique_ptr<View> Sized(int width, int height) {
  auto view = std::make_unique<View>();
  view->SetPreferredSize(gfx::Size(width, height));
  return view;
}

TEST(FlexLayoutTest, ChildrenInOrderWithTheirOwnCrossAlignmentAndFlex) {
  View host;
  host.SetLayoutManager(std::make_unique<FlexLayout>())
      ->SetOrientation(LayoutOrientation::kHorizontal)
      .SetCrossAxisAlignment(LayoutAlignment::kStretch);
  View* button = host.AddChildView(Sized(28, 28));
  button->SetProperty(kCrossAxisAlignmentKey, LayoutAlignment::kCenter);
  View* strip = host.AddChildView(Sized(100, 10));
  // A default specification has weight 1; as the only weighted child, this one gets all the free
  // space.
  strip->SetProperty(kFlexBehaviorKey, FlexSpecification());
  View* end = host.AddChildView(Sized(20, 10));
  // Widths add up, 28 + 100 + 20, while the height is that of the tallest child.
  EXPECT_EQ(gfx::Size(148, 28), host.GetPreferredSize());

  host.SetSize(gfx::Size(300, 40));
  // Its own alignment beats the layout's stretch: (40 - 28) / 2 = 6.
  EXPECT_EQ(gfx::Rect(0, 6, 28, 28), button->bounds());
  // The flexible child takes the free 152 pixels.
  EXPECT_EQ(gfx::Rect(28, 0, 252, 40), strip->bounds());
  EXPECT_EQ(gfx::Rect(280, 0, 20, 40), end->bounds());
  ASSERT_TRUE(button->GetProperty(kCrossAxisAlignmentKey));
  EXPECT_EQ(LayoutAlignment::kCenter, *button->GetProperty(kCrossAxisAlignmentKey));
  // An unset property reads as null, which is what makes the layout fall back to its own
  // alignment.
  EXPECT_EQ(nullptr, end->GetProperty(kCrossAxisAlignmentKey));
}

}  // namespace
}  // namespace views
