/*
 * Defines the keys under which a view stores its ink-drop host, highlight path, cross-axis
 * alignment and flex behaviour, each with null as its default.
 */
#include "ui/views/view_class_properties.h"

namespace views {
namespace {

const ui::ClassProperty<InkDropHost*> kInkDrop{nullptr, "kInkDropKey"};
const ui::ClassProperty<HighlightPathGenerator*> kHighlightPathGenerator{
    nullptr, "kHighlightPathGeneratorKey"};
const ui::ClassProperty<LayoutAlignment*> kCrossAxisAlignment{nullptr, "kCrossAxisAlignmentKey"};
const ui::ClassProperty<FlexSpecification*> kFlexBehavior{nullptr, "kFlexBehaviorKey"};

}  // namespace

// The extern declarations in the header give these const pointers external linkage; const alone
// would keep them local.
const ui::ClassProperty<InkDropHost*>* const kInkDropKey = &kInkDrop;
const ui::ClassProperty<HighlightPathGenerator*>* const kHighlightPathGeneratorKey =
    &kHighlightPathGenerator;
const ui::ClassProperty<LayoutAlignment*>* const kCrossAxisAlignmentKey = &kCrossAxisAlignment;
const ui::ClassProperty<FlexSpecification*>* const kFlexBehaviorKey = &kFlexBehavior;

}  // namespace views
