#ifndef COMPONENTS_CRX_FILE_ID_UTIL_H_
#define COMPONENTS_CRX_FILE_ID_UTIL_H_

#include <string>
#include <string_view>

namespace crx_file {
namespace id_util {

// The number of bytes of the SHA-256 digest that make up an id.
inline constexpr size_t kIdSize = 16;

// The extension id of |input| (the public key's bytes): the first 16 bytes
// of its SHA-256 digest as 32 letters, each byte as two half-bytes, high
// half first, the values 0 to 15 written as a to p.
std::string GenerateId(std::string_view input);

}  // namespace id_util
}  // namespace crx_file

#endif  // COMPONENTS_CRX_FILE_ID_UTIL_H_
