#include "components/vector_icons/vector_icons.h"

namespace vector_icons {

const gfx::VectorIcon kAccountCircleIcon{"account_circle"};
const gfx::VectorIcon kAddWeight500CustomIcon{"add_weight_500_custom"};
const gfx::VectorIcon kGridViewIcon{"grid_view"};

}  // namespace vector_icons
