#ifndef UI_VIEWS_TEST_VIEWS_TEST_UTILS_H_
#define UI_VIEWS_TEST_VIEWS_TEST_UTILS_H_

#include "ui/views/view.h"
#include "ui/views/widget/widget.h"

namespace views::test {

// Runs the layout that the widget would run on its next pass.
inline void RunScheduledLayout(Widget* widget) {
  widget->LayoutRootViewIfNecessary();
}

inline void RunScheduledLayout(View* view) {
  if (Widget* widget = view->GetWidget()) {
    RunScheduledLayout(widget);
    return;
  }
  View* root = view;
  while (root->parent())
    root = root->parent();
  if (root->needs_layout())
    root->DeprecatedLayoutImmediately();
}

}  // namespace views::test

#endif  // UI_VIEWS_TEST_VIEWS_TEST_UTILS_H_
