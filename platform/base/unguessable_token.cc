/*
 * Makes, restores and prints 128-bit tokens held as two 64-bit halves, with all zero reserved for
 * the empty token.
 */
#include "base/unguessable_token.h"

#include <cstdio>

#include "base/rand_util.h"

namespace base {

UnguessableToken UnguessableToken::Create() {
  uint64_t high = 0, low = 0;
  while (high == 0 && low == 0) {
    high = RandUint64();
    low = RandUint64();
  }
  return UnguessableToken(high, low);
}

std::optional<UnguessableToken> UnguessableToken::Deserialize(uint64_t high, uint64_t low) {
  if (high == 0 && low == 0)
    return std::nullopt;
  return UnguessableToken(high, low);
}

const UnguessableToken& UnguessableToken::Null() {
  // Built on first use and shared afterwards, so the returned reference stays valid between calls.
  static const UnguessableToken null_token;
  return null_token;
}

std::string UnguessableToken::ToString() const {
  // Two halves of 16 zero-padded hex digits plus the terminator: 16 + 16 + 1 = 33.
  char buf[33];
  snprintf(buf, sizeof(buf), "%016llX%016llX", static_cast<unsigned long long>(high_),
           static_cast<unsigned long long>(low_));
  return buf;
}

std::ostream& operator<<(std::ostream& out, const UnguessableToken& token) {
  return out << "(" << token.ToString() << ")";
}

}  // namespace base
