#ifndef UI_VIEWS_LAYOUT_LAYOUT_MANAGER_H_
#define UI_VIEWS_LAYOUT_LAYOUT_MANAGER_H_

#include "ui/gfx/geometry/size.h"
#include "ui/views/layout/layout_types.h"

namespace views {

class View;

// Sizes and places the children of its host view.
class LayoutManager {
 public:
  LayoutManager();
  LayoutManager(const LayoutManager&) = delete;
  LayoutManager& operator=(const LayoutManager&) = delete;
  virtual ~LayoutManager();

  // The host took this manager.
  virtual void Installed(View* host);
  // Cached layout must be recomputed.
  virtual void InvalidateLayout();
  // Places the children of |host| within its current size.
  virtual void Layout(View* host) = 0;
  virtual gfx::Size GetPreferredSize(const View* host) const = 0;
  virtual gfx::Size GetPreferredSize(const View* host, const SizeBounds& available_size) const;
  virtual gfx::Size GetMinimumSize(const View* host) const;
  virtual int GetPreferredHeightForWidth(const View* host, int width) const;
  virtual void ViewAdded(View* host, View* view);
  virtual void ViewRemoved(View* host, View* view);
  virtual void ViewVisibilitySet(View* host, View* view, bool old_visibility, bool new_visibility);
};

}  // namespace views

#endif  // UI_VIEWS_LAYOUT_LAYOUT_MANAGER_H_
