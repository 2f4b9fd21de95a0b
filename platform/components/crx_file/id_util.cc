/*
 * Hashes the input and spells the front of the digest in letters; the rest is dropped.
 */
#include "components/crx_file/id_util.h"

#include <openssl/sha.h>

#include <cstdint>

namespace crx_file {
namespace id_util {

std::string GenerateId(std::string_view input) {
  uint8_t digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const uint8_t*>(input.data()), input.size(), digest);
  std::string id;
  id.reserve(kIdSize * 2);
  // The digest byte 0xba, for example, becomes 'l' (11), then 'k' (10).
  for (size_t i = 0; i < kIdSize; ++i) {
    id.push_back(static_cast<char>('a' + (digest[i] >> 4)));
    id.push_back(static_cast<char>('a' + (digest[i] & 0x0f)));
  }
  return id;
}

}  // namespace id_util
}  // namespace crx_file
