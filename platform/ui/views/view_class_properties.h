#ifndef UI_VIEWS_VIEW_CLASS_PROPERTIES_H_
#define UI_VIEWS_VIEW_CLASS_PROPERTIES_H_

#include "ui/base/class_property.h"
#include "ui/views/layout/layout_types.h"

namespace views {

class FlexSpecification;
class HighlightPathGenerator;
class InkDropHost;

// The view's ink-drop host (buttons install one).
extern const ui::ClassProperty<InkDropHost*>* const kInkDropKey;
// The shape of the view's focus ring and ink highlight.
extern const ui::ClassProperty<HighlightPathGenerator*>* const kHighlightPathGeneratorKey;
// The child's own cross-axis alignment in a FlexLayout.
extern const ui::ClassProperty<LayoutAlignment*>* const kCrossAxisAlignmentKey;
// How the child grows in a FlexLayout.
extern const ui::ClassProperty<FlexSpecification*>* const kFlexBehaviorKey;

}  // namespace views

#endif  // UI_VIEWS_VIEW_CLASS_PROPERTIES_H_
