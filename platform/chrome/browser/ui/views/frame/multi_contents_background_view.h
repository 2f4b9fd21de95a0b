#ifndef CHROME_BROWSER_UI_VIEWS_FRAME_MULTI_CONTENTS_BACKGROUND_VIEW_H_
#define CHROME_BROWSER_UI_VIEWS_FRAME_MULTI_CONTENTS_BACKGROUND_VIEW_H_

#include "ui/views/view.h"

class BrowserView;

// The toolbar-coloured backdrop behind the contents containers (it shows
// around and between them in split view).
class MultiContentsBackgroundView : public views::View {
  METADATA_HEADER(MultiContentsBackgroundView, views::View);

 public:
  explicit MultiContentsBackgroundView(BrowserView* browser_view);
  ~MultiContentsBackgroundView() override;

 private:
  BrowserView* const browser_view_;
};

#endif  // CHROME_BROWSER_UI_VIEWS_FRAME_MULTI_CONTENTS_BACKGROUND_VIEW_H_
