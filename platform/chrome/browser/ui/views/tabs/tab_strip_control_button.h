#ifndef CHROME_BROWSER_UI_VIEWS_TABS_TAB_STRIP_CONTROL_BUTTON_H_
#define CHROME_BROWSER_UI_VIEWS_TABS_TAB_STRIP_CONTROL_BUTTON_H_

#include <string>

#include "base/memory/raw_ptr.h"
#include "base/memory/raw_ref.h"
#include "ui/views/controls/button/label_button.h"

class BrowserWindowInterface;

namespace gfx {
struct VectorIcon;
}

// A control of the tab strip (new tab, tab search, ...): an icon, and an
// optional text after it, on a rounded shape that lights up under the
// pointer, as the strip's other controls are drawn. A press runs the
// callback.
class TabStripControlButton : public views::LabelButton {
  METADATA_HEADER(TabStripControlButton, views::LabelButton);

 public:
  // A side whose corners are square instead of rounded, where the button
  // meets a neighbour.
  enum class Edge {
    kNone = 0,
    kLeft = 1,
    kRight = 2,
  };

  static constexpr int kIconSize = 16;
  static constexpr int kButtonSize = 28;

  TabStripControlButton(BrowserWindowInterface* browser,
                        PressedCallback callback,
                        const gfx::VectorIcon& icon,
                        const std::u16string& text = std::u16string(),
                        Edge fixed_flat_edge = Edge::kNone,
                        Edge animated_flat_edge = Edge::kNone);
  ~TabStripControlButton() override;

  BrowserWindowInterface* browser() const { return browser_; }
  const gfx::VectorIcon& GetIcon() const { return *icon_; }
  Edge fixed_flat_edge() const { return fixed_flat_edge_; }
  Edge animated_flat_edge() const { return animated_flat_edge_; }

 protected:
  // views::View:
  gfx::Size CalculatePreferredSize(const views::SizeBounds& available_size) const override;
  void OnPaint(gfx::Canvas* canvas) override;

 private:
  const raw_ptr<BrowserWindowInterface> browser_;
  const raw_ref<const gfx::VectorIcon> icon_;
  const Edge fixed_flat_edge_;
  const Edge animated_flat_edge_;
};

#endif  // CHROME_BROWSER_UI_VIEWS_TABS_TAB_STRIP_CONTROL_BUTTON_H_
