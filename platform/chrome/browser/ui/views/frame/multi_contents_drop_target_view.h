#ifndef CHROME_BROWSER_UI_VIEWS_FRAME_MULTI_CONTENTS_DROP_TARGET_VIEW_H_
#define CHROME_BROWSER_UI_VIEWS_FRAME_MULTI_CONTENTS_DROP_TARGET_VIEW_H_

#include "ui/views/view.h"

// The overlay that shows where a dragged link would open a split. It lies
// over the whole contents area and is hidden unless a drag is over it.
class MultiContentsDropTargetView : public views::View {
  METADATA_HEADER(MultiContentsDropTargetView, views::View);

 public:
  MultiContentsDropTargetView();
  ~MultiContentsDropTargetView() override;
};

#endif  // CHROME_BROWSER_UI_VIEWS_FRAME_MULTI_CONTENTS_DROP_TARGET_VIEW_H_
