#ifndef CHROME_BROWSER_UI_VIEWS_FRAME_CONTENTS_CONTAINER_VIEW_H_
#define CHROME_BROWSER_UI_VIEWS_FRAME_CONTENTS_CONTAINER_VIEW_H_

#include "ui/views/view.h"

// Holds the page of one tab (one of the two halves in split view). The
// stand-in renders no pages: it paints the page's blank background.
class ContentsContainerView : public views::View {
  METADATA_HEADER(ContentsContainerView, views::View);

 public:
  ContentsContainerView();
  ~ContentsContainerView() override;
};

#endif  // CHROME_BROWSER_UI_VIEWS_FRAME_CONTENTS_CONTAINER_VIEW_H_
