#ifndef BASE_RAND_UTIL_H_
#define BASE_RAND_UTIL_H_

#include <cstddef>
#include <cstdint>

namespace base {

// Cryptographically strong random bytes from the kernel.
void RandBytes(void* output, size_t output_length);
uint64_t RandUint64();

}  // namespace base

#endif  // BASE_RAND_UTIL_H_
