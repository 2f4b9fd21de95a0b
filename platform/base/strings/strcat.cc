// Copyright The Vorn Authors.

#include "base/strings/strcat.h"

namespace base {

namespace {

// Concatenates pieces with a single reservation up front. StrCat starts from an empty string and
// StrAppend from the caller's, and both leave the work to AppendPieces.
template <typename Char>
void AppendPieces(std::basic_string<Char>* dest,
                  std::initializer_list<std::basic_string_view<Char>> pieces) {
  // Counts the text already in |dest|, so the reservation covers old and new text together.
  size_t size = dest->size();
  for (const auto& piece : pieces)
    size += piece.size();
  // May move the buffer, so no piece may view |dest| itself.
  dest->reserve(size);
  for (const auto& piece : pieces)
    dest->append(piece);
}

}  // namespace

std::string StrCat(std::initializer_list<std::string_view> pieces) {
  std::string result;
  AppendPieces(&result, pieces);
  return result;
}

std::u16string StrCat(std::initializer_list<std::u16string_view> pieces) {
  std::u16string result;
  AppendPieces(&result, pieces);
  return result;
}

void StrAppend(std::string* dest,
               std::initializer_list<std::string_view> pieces) {
  AppendPieces(dest, pieces);
}

void StrAppend(std::u16string* dest,
               std::initializer_list<std::u16string_view> pieces) {
  AppendPieces(dest, pieces);
}

}  // namespace base
