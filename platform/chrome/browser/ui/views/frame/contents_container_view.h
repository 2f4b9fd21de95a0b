#ifndef CHROME_BROWSER_UI_VIEWS_FRAME_CONTENTS_CONTAINER_VIEW_H_
#define CHROME_BROWSER_UI_VIEWS_FRAME_CONTENTS_CONTAINER_VIEW_H_

#include <string>

#include "base/memory/raw_ptr.h"
#include "ui/views/view.h"

namespace views {
class Label;
}

// Holds the page of one tab (one of the two halves in split view). The
// stand-in renders no pages: it paints the page's blank background, and in
// split view a strip at the top that names the half's tab.
class ContentsContainerView : public views::View {
  METADATA_HEADER(ContentsContainerView, views::View);

 public:
  ContentsContainerView();
  ~ContentsContainerView() override;

  static constexpr int kTitleStripHeight = 24;

  // The tab this half shows, named in the strip; empty hides the strip.
  void SetTabTitle(const std::u16string& title);
  const std::u16string& GetTabTitle() const;

 protected:
  // views::View:
  void Layout() override;

 private:
  raw_ptr<views::Label> title_ = nullptr;
};

#endif  // CHROME_BROWSER_UI_VIEWS_FRAME_CONTENTS_CONTAINER_VIEW_H_
