/*
 * Turns bytes into base64 text and back. Encoding packs three bytes into a 24-bit number and
 * writes four six-bit symbols, padding the last group. Decoding first applies the chosen policy to
 * length, padding and white space, then hands the bare symbols to one shared routine that maps
 * them through a table built at compile time.
 */
#include "base/base64.h"

#include <array>

namespace base {
namespace {

constexpr char kAlphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts the alphabet: each symbol's byte maps to its position, and the other bytes map to -1,
// which marks them as invalid.
constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  for (auto& entry : table)
    entry = -1;
  for (int i = 0; i < 64; ++i)
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}

constexpr std::array<int8_t, 256> kDecodeTable = MakeDecodeTable();

bool IsAsciiWhitespace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

// Decodes a run of alphabet characters (no padding) whose length mod 4 is not
// 1. Leftover bits of a partial group are dropped, as the platform does.
bool DecodeSymbols(std::string_view symbols, std::string* output) {
  output->clear();
  output->reserve(symbols.size() / 4 * 3 + 2);
  uint32_t accumulator = 0;
  int bits = 0;
  for (char c : symbols) {
    const int8_t value = kDecodeTable[static_cast<unsigned char>(c)];
    if (value < 0)
      return false;
    // Old bits shift out at the top of the accumulator without loss, as fewer than eight are still
    // pending. For "Zg", 25 and 32 give 1632 with 12 bits; shifting right by 4 yields 102, "f",
    // and four bits stay behind.
    accumulator = (accumulator << 6) | static_cast<uint32_t>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      output->push_back(static_cast<char>((accumulator >> bits) & 0xFF));
    }
  }
  return true;
}

}  // namespace

void Base64Encode(std::string_view input, std::string* output) {
  output->clear();
  output->reserve((input.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= input.size(); i += 3) {
    const uint32_t n = (static_cast<uint8_t>(input[i]) << 16) |
                       (static_cast<uint8_t>(input[i + 1]) << 8) |
                       static_cast<uint8_t>(input[i + 2]);
    output->push_back(kAlphabet[(n >> 18) & 63]);
    output->push_back(kAlphabet[(n >> 12) & 63]);
    output->push_back(kAlphabet[(n >> 6) & 63]);
    output->push_back(kAlphabet[n & 63]);
  }
  const size_t rest = input.size() - i;
  // A lone byte fills two symbols, the second padded with zero bits: "f" (102) gives 25 and 32, so
  // "Zg==".
  if (rest == 1) {
    const uint32_t n = static_cast<uint8_t>(input[i]) << 16;
    output->push_back(kAlphabet[(n >> 18) & 63]);
    output->push_back(kAlphabet[(n >> 12) & 63]);
    output->append("==");
  } else if (rest == 2) {
    const uint32_t n = (static_cast<uint8_t>(input[i]) << 16) |
                       (static_cast<uint8_t>(input[i + 1]) << 8);
    output->push_back(kAlphabet[(n >> 18) & 63]);
    output->push_back(kAlphabet[(n >> 12) & 63]);
    output->push_back(kAlphabet[(n >> 6) & 63]);
    output->push_back('=');
  }
}

std::string Base64Encode(std::string_view input) {
  std::string output;
  Base64Encode(input, &output);
  return output;
}

bool Base64Decode(std::string_view input,
                  std::string* output,
                  Base64DecodePolicy policy) {
  std::string symbols;
  if (policy == Base64DecodePolicy::kStrict) {
    if (input.size() % 4 != 0)
      return false;
    size_t padding = 0;
    while (padding < 2 && padding < input.size() &&
           input[input.size() - 1 - padding] == '=') {
      ++padding;
    }
    // The length is a multiple of four and at most two characters go, so the body's length mod 4
    // is 0, 2 or 3, as DecodeSymbols needs.
    std::string_view body = input.substr(0, input.size() - padding);
    // A third "=" (or one inside the text) is not in the alphabet and fails
    // below.
    return DecodeSymbols(body, output);
  }

  // Forgiving: drop white space, then at most two trailing "=" when the
  // length is a multiple of four.
  symbols.reserve(input.size());
  for (char c : input) {
    if (!IsAsciiWhitespace(c))
      symbols.push_back(c);
  }
  if (symbols.size() % 4 == 0) {
    for (int i = 0; i < 2 && !symbols.empty() && symbols.back() == '='; ++i)
      symbols.pop_back();
  }
  // One symbol left over carries six bits, too few for a byte.
  if (symbols.size() % 4 == 1)
    return false;
  return DecodeSymbols(symbols, output);
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view input) {
  std::string decoded;
  // The default policy applies here, so this overload is strict.
  if (!Base64Decode(input, &decoded))
    return std::nullopt;
  return std::vector<uint8_t>(decoded.begin(), decoded.end());
}

}  // namespace base
