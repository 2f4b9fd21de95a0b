#ifndef UI_VIEWS_WIDGET_WIDGET_SCREENSHOT_H_
#define UI_VIEWS_WIDGET_WIDGET_SCREENSHOT_H_

#include "third_party/skia/include/core/SkBitmap.h"

namespace base {
class FilePath;
}

namespace views {

class Widget;

// Lays the widget out if needed and paints its root view, then its visible
// popups at their places over it, into a bitmap of the widget's size.
SkBitmap PaintWidgetToBitmap(Widget* widget);

// The same, written to |path| as a PNG. Returns false when the widget is
// empty or the file cannot be written.
bool WriteWidgetScreenshot(Widget* widget, const base::FilePath& path);

}  // namespace views

#endif  // UI_VIEWS_WIDGET_WIDGET_SCREENSHOT_H_
