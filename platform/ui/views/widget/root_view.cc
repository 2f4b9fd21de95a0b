/*
 * Installs a fill layout at construction, so a view added under the root takes the root's whole
 * area.
 */
#include "ui/views/widget/root_view.h"

#include "ui/base/metadata/metadata_impl_macros.h"
#include "ui/views/layout/fill_layout.h"

namespace views::internal {

RootView::RootView(Widget* widget) : widget_(widget) {
  SetLayoutManager(std::make_unique<FillLayout>());
}

RootView::~RootView() = default;

BEGIN_METADATA(RootView)
END_METADATA

}  // namespace views::internal
