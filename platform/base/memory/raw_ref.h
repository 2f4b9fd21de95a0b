#ifndef BASE_MEMORY_RAW_REF_H_
#define BASE_MEMORY_RAW_REF_H_

#include "base/memory/raw_ptr.h"

#endif  // BASE_MEMORY_RAW_REF_H_
