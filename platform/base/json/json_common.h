#ifndef BASE_JSON_JSON_COMMON_H_
#define BASE_JSON_JSON_COMMON_H_

#include <cstddef>

namespace base::internal {

// The deepest nesting of lists and dictionaries the JSON reader and writer
// handle; callers may ask for less. It bounds the recursion on hostile input.
inline constexpr size_t kAbsoluteMaxDepth = 200;

}  // namespace base::internal

#endif  // BASE_JSON_JSON_COMMON_H_
