#ifndef COMPONENTS_VECTOR_ICONS_VECTOR_ICONS_H_
#define COMPONENTS_VECTOR_ICONS_VECTOR_ICONS_H_

#include "ui/gfx/vector_icon_types.h"

namespace vector_icons {

extern const gfx::VectorIcon kAccountCircleIcon;
extern const gfx::VectorIcon kAddWeight500CustomIcon;
extern const gfx::VectorIcon kGridViewIcon;

}  // namespace vector_icons

#endif  // COMPONENTS_VECTOR_ICONS_VECTOR_ICONS_H_
