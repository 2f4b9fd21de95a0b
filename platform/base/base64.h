#ifndef BASE_BASE64_H_
#define BASE_BASE64_H_

#include <stdint.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// Standard base64 (RFC 4648, section 4) with "=" padding.
std::string Base64Encode(std::string_view input);
void Base64Encode(std::string_view input, std::string* output);

enum class Base64DecodePolicy {
  // Only what Base64Encode produces: a length that is a multiple of four,
  // at most two padding characters at the end, nothing outside the alphabet
  // (no white space).
  kStrict,
  // The forgiving decoder of the WHATWG infra standard: ASCII white space is
  // ignored and padding is optional.
  kForgiving,
};

// Decodes |input| into |output|. Returns false, leaving |output| unspecified,
// when the input breaks the policy.
bool Base64Decode(std::string_view input,
                  std::string* output,
                  Base64DecodePolicy policy = Base64DecodePolicy::kStrict);
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view input);

}  // namespace base

#endif  // BASE_BASE64_H_
