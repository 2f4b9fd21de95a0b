// Copyright The Vorn Authors.

#include "base/strings/string_split.h"

#include "base/strings/string_util.h"

namespace base {

namespace {

// Cuts text into pieces at separator characters or at a whole delimiter string. The public
// splitters only choose the character type, the piece type and the matching mode for SplitT, which
// walks the input once from left to right. The forms returning views point into the caller's text,
// which must outlive them, while the others copy. The key-value splitter first cuts out pairs as
// views and then divides each one into two copied strings.
std::string_view WhitespaceFor(char) {
  return kWhitespaceASCII;
}
// The unnamed argument only selects the overload, so that SplitT can ask for the set matching its
// character type.
std::u16string_view WhitespaceFor(char16_t) {
  return kWhitespaceUTF16;
}

template <typename Char, typename Out>
std::vector<Out> SplitT(std::basic_string_view<Char> input,
                        std::basic_string_view<Char> delimiter,
                        bool whole_delimiter,
                        WhitespaceHandling whitespace,
                        SplitResult result_type) {
  std::vector<Out> result;
  // Without this, the loop would run once and yield one empty piece.
  if (input.empty())
    return result;
  using View = std::basic_string_view<Char>;
  size_t start = 0;
  while (start != View::npos) {
    size_t end;
    size_t step;
    if (whole_delimiter) {
      // An empty delimiter would match at every position with a step of 0 and never advance, so
      // the whole input becomes one piece instead.
      end = delimiter.empty() ? View::npos : input.find(delimiter, start);
      step = delimiter.size();
    } else {
      end = input.find_first_of(delimiter, start);
      step = 1;
    }
    // |start| may equal the input size after a trailing separator; substr then gives the empty
    // last piece, as in "b,".
    View piece = end == View::npos ? input.substr(start)
                                   : input.substr(start, end - start);
    if (whitespace == TRIM_WHITESPACE)
      piece = TrimString(piece, WhitespaceFor(Char()), TRIM_ALL);
    // Comes after trimming, so a piece of nothing but white space counts as empty.
    if (result_type == SPLIT_WANT_ALL || !piece.empty())
      result.emplace_back(piece);
    // Steps over the match: in "a::b" the delimiter is found at 1 and the next piece starts at 3.
    start = end == View::npos ? View::npos : end + step;
  }
  return result;
}

}  // namespace

std::vector<std::string> SplitString(std::string_view input,
                                     std::string_view separators,
                                     WhitespaceHandling whitespace,
                                     SplitResult result_type) {
  return SplitT<char, std::string>(input, separators, false, whitespace,
                                   result_type);
}

std::vector<std::u16string> SplitString(std::u16string_view input,
                                        std::u16string_view separators,
                                        WhitespaceHandling whitespace,
                                        SplitResult result_type) {
  return SplitT<char16_t, std::u16string>(input, separators, false,
                                          whitespace, result_type);
}

std::vector<std::string_view> SplitStringPiece(std::string_view input,
                                               std::string_view separators,
                                               WhitespaceHandling whitespace,
                                               SplitResult result_type) {
  return SplitT<char, std::string_view>(input, separators, false, whitespace,
                                        result_type);
}

std::vector<std::u16string_view> SplitStringPiece(
    std::u16string_view input,
    std::u16string_view separators,
    WhitespaceHandling whitespace,
    SplitResult result_type) {
  return SplitT<char16_t, std::u16string_view>(input, separators, false,
                                               whitespace, result_type);
}

std::vector<std::string> SplitStringUsingSubstr(std::string_view input,
                                                std::string_view delimiter,
                                                WhitespaceHandling whitespace,
                                                SplitResult result_type) {
  return SplitT<char, std::string>(input, delimiter, true, whitespace,
                                   result_type);
}

std::vector<std::string_view> SplitStringPieceUsingSubstr(
    std::string_view input,
    std::string_view delimiter,
    WhitespaceHandling whitespace,
    SplitResult result_type) {
  return SplitT<char, std::string_view>(input, delimiter, true, whitespace,
                                        result_type);
}

// Drops earlier contents of |key_value_pairs| and fills it even when the result is false, so a
// caller can still use the pairs that were read.
bool SplitStringIntoKeyValuePairs(std::string_view input,
                                  char key_value_delimiter,
                                  char key_value_pair_delimiter,
                                  StringPairs* key_value_pairs) {
  key_value_pairs->clear();
  // Empty pairs are skipped without failing, so "a=1,,b=2," still succeeds with two pairs.
  const std::vector<std::string_view> pairs =
      SplitStringPiece(input, std::string_view(&key_value_pair_delimiter, 1),
                       TRIM_WHITESPACE, SPLIT_WANT_NONEMPTY);
  // Input holding only white space or pair delimiters fails just as empty input does.
  bool success = !pairs.empty();
  for (std::string_view pair : pairs) {
    // Only the first delimiter divides the pair: "a=b=c" gives "a" and "b=c".
    const size_t split = pair.find(key_value_delimiter);
    if (split == std::string_view::npos) {
      key_value_pairs->emplace_back(std::string(pair), std::string());
      success = false;
      continue;
    }
    // Trims again around the delimiter, so "k : v" gives "k" and "v". An empty key is accepted.
    key_value_pairs->emplace_back(
        std::string(TrimWhitespaceASCII(pair.substr(0, split), TRIM_ALL)),
        std::string(TrimWhitespaceASCII(pair.substr(split + 1), TRIM_ALL)));
  }
  return success;
}

}  // namespace base
