#ifndef UI_VIEWS_WIDGET_ROOT_VIEW_H_
#define UI_VIEWS_WIDGET_ROOT_VIEW_H_

#include "ui/views/view.h"

namespace views {

class Widget;

namespace internal {

// The top of a widget's view tree; the contents view fills it.
class RootView : public View {
  METADATA_HEADER(RootView, View);

 public:
  explicit RootView(Widget* widget);
  ~RootView() override;

  // View:
  Widget* GetWidget() override { return widget_; }
  const Widget* GetWidget() const override { return widget_; }

 private:
  Widget* const widget_;
};

}  // namespace internal
}  // namespace views

#endif  // UI_VIEWS_WIDGET_ROOT_VIEW_H_
