#ifndef UI_VIEWS_VIEW_OBSERVER_H_
#define UI_VIEWS_VIEW_OBSERVER_H_

#include "base/observer_list_types.h"

namespace views {

class View;

class ViewObserver : public base::CheckedObserver {
 public:
  // |observed_view| or an ancestor (|starting_view|) changed its own
  // visibility flag.
  virtual void OnViewVisibilityChanged(View* observed_view, View* starting_view) {}
  virtual void OnViewPreferredSizeChanged(View* observed_view) {}
  virtual void OnViewBoundsChanged(View* observed_view) {}
  virtual void OnViewAddedToWidget(View* observed_view) {}
  virtual void OnViewRemovedFromWidget(View* observed_view) {}
  // The view is being destroyed; it is still whole.
  virtual void OnViewIsDeleting(View* observed_view) {}

 protected:
  ~ViewObserver() override = default;
};

}  // namespace views

#endif  // UI_VIEWS_VIEW_OBSERVER_H_
