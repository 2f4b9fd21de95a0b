/*
 * Creates the overlay hidden, so that it covers nothing until something makes it visible.
 */
#include "chrome/browser/ui/views/frame/multi_contents_drop_target_view.h"

#include "ui/base/metadata/metadata_impl_macros.h"

MultiContentsDropTargetView::MultiContentsDropTargetView() {
  SetVisible(false);
}

MultiContentsDropTargetView::~MultiContentsDropTargetView() = default;

BEGIN_METADATA(MultiContentsDropTargetView)
END_METADATA
