// Copyright The Vorn Authors.
// ASCII and UTF-16 string helpers in the platform's shape.

#ifndef BASE_STRINGS_STRING_UTIL_H_
#define BASE_STRINGS_STRING_UTIL_H_

#include <stddef.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// Characters classified by the ASCII-only predicates below. They take any
// character type so they work on bytes, UTF-16 units and code points alike.
template <typename Char>
constexpr bool IsAsciiWhitespace(Char c) {
  return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '\f' ||
         c == '\v';
}
template <typename Char>
constexpr bool IsAsciiAlpha(Char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
template <typename Char>
constexpr bool IsAsciiUpper(Char c) {
  return c >= 'A' && c <= 'Z';
}
template <typename Char>
constexpr bool IsAsciiLower(Char c) {
  return c >= 'a' && c <= 'z';
}
template <typename Char>
constexpr bool IsAsciiDigit(Char c) {
  return c >= '0' && c <= '9';
}
template <typename Char>
constexpr bool IsAsciiAlphaNumeric(Char c) {
  return IsAsciiAlpha(c) || IsAsciiDigit(c);
}
template <typename Char>
constexpr bool IsAsciiPrintable(Char c) {
  return c >= ' ' && c <= '~';
}
template <typename Char>
constexpr bool IsHexDigit(Char c) {
  return IsAsciiDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
// Value of a hex digit; the caller makes sure IsHexDigit(c) holds.
template <typename Char>
constexpr char HexDigitToInt(Char c) {
  if (c >= '0' && c <= '9')
    return static_cast<char>(c - '0');
  return (c >= 'A' && c <= 'F') ? static_cast<char>(c - 'A' + 10)
                                : static_cast<char>(c - 'a' + 10);
}

constexpr char ToLowerASCII(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}
constexpr char16_t ToLowerASCII(char16_t c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char16_t>(c + ('a' - 'A')) : c;
}
constexpr char ToUpperASCII(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c + ('A' - 'a')) : c;
}
constexpr char16_t ToUpperASCII(char16_t c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char16_t>(c + ('A' - 'a')) : c;
}

// Whether |c| is white space in the Unicode sense (the set TrimWhitespace
// removes from UTF-16 text).
bool IsUnicodeWhitespace(char32_t c);

std::string ToLowerASCII(std::string_view str);
std::u16string ToLowerASCII(std::u16string_view str);
std::string ToUpperASCII(std::string_view str);
std::u16string ToUpperASCII(std::u16string_view str);

enum class CompareCase {
  SENSITIVE,
  INSENSITIVE_ASCII,
};

// Like strcasecmp for ASCII letters only: <0, 0 or >0.
int CompareCaseInsensitiveASCII(std::string_view a, std::string_view b);
int CompareCaseInsensitiveASCII(std::u16string_view a, std::u16string_view b);

bool EqualsCaseInsensitiveASCII(std::string_view a, std::string_view b);
bool EqualsCaseInsensitiveASCII(std::u16string_view a, std::u16string_view b);
bool EqualsCaseInsensitiveASCII(std::u16string_view a, std::string_view b);
bool EqualsCaseInsensitiveASCII(std::string_view a, std::u16string_view b);

// Compares a UTF-16 string with an ASCII one unit by unit.
bool EqualsASCII(std::u16string_view str, std::string_view ascii);

bool StartsWith(std::string_view str,
                std::string_view search_for,
                CompareCase case_sensitivity = CompareCase::SENSITIVE);
bool StartsWith(std::u16string_view str,
                std::u16string_view search_for,
                CompareCase case_sensitivity = CompareCase::SENSITIVE);
bool EndsWith(std::string_view str,
              std::string_view search_for,
              CompareCase case_sensitivity = CompareCase::SENSITIVE);
bool EndsWith(std::u16string_view str,
              std::u16string_view search_for,
              CompareCase case_sensitivity = CompareCase::SENSITIVE);

// White space sets: ASCII white space, and the Unicode white space that
// TrimWhitespace removes from UTF-16 text.
extern const char kWhitespaceASCII[];
extern const char16_t kWhitespaceASCIIAs16[];
extern const char16_t kWhitespaceUTF16[];

enum TrimPositions {
  TRIM_NONE = 0,
  TRIM_LEADING = 1 << 0,
  TRIM_TRAILING = 1 << 1,
  TRIM_ALL = TRIM_LEADING | TRIM_TRAILING,
};

// Removes any characters in |trim_chars| from the given ends of |input|.
// Returns true when something was removed.
bool TrimString(std::string_view input,
                std::string_view trim_chars,
                std::string* output);
bool TrimString(std::u16string_view input,
                std::u16string_view trim_chars,
                std::u16string* output);
std::string_view TrimString(std::string_view input,
                            std::string_view trim_chars,
                            TrimPositions positions);
std::u16string_view TrimString(std::u16string_view input,
                               std::u16string_view trim_chars,
                               TrimPositions positions);

// The Trim*Whitespace* functions return which ends had white space removed.
TrimPositions TrimWhitespace(std::u16string_view input,
                             TrimPositions positions,
                             std::u16string* output);
std::u16string_view TrimWhitespace(std::u16string_view input,
                                   TrimPositions positions);
TrimPositions TrimWhitespaceASCII(std::string_view input,
                                  TrimPositions positions,
                                  std::string* output);
std::string_view TrimWhitespaceASCII(std::string_view input,
                                     TrimPositions positions);

// Collapses runs of white space into one space and trims both ends; runs that
// hold a line break are removed entirely when |trim_sequences_with_line_breaks|.
std::u16string CollapseWhitespace(std::u16string_view text,
                                  bool trim_sequences_with_line_breaks);
std::string CollapseWhitespaceASCII(std::string_view text,
                                    bool trim_sequences_with_line_breaks);

bool ContainsOnlyChars(std::string_view input, std::string_view characters);
bool ContainsOnlyChars(std::u16string_view input,
                       std::u16string_view characters);

bool IsStringASCII(std::string_view str);
bool IsStringASCII(std::u16string_view str);
// Whether |str| is well-formed UTF-8 without noncharacters.
bool IsStringUTF8(std::string_view str);
// Whether |str| is well-formed UTF-8 (noncharacters allowed).
bool IsStringUTF8AllowingNoncharacters(std::string_view str);

std::string JoinString(const std::vector<std::string>& parts,
                       std::string_view separator);
std::u16string JoinString(const std::vector<std::u16string>& parts,
                          std::u16string_view separator);
std::string JoinString(const std::vector<std::string_view>& parts,
                       std::string_view separator);
std::u16string JoinString(const std::vector<std::u16string_view>& parts,
                          std::u16string_view separator);
std::string JoinString(std::initializer_list<std::string_view> parts,
                       std::string_view separator);
std::u16string JoinString(std::initializer_list<std::u16string_view> parts,
                          std::u16string_view separator);

// Replaces every occurrence of |find_this| at or after |start_offset|.
// An empty |find_this| replaces nothing.
void ReplaceSubstringsAfterOffset(std::string* str,
                                  size_t start_offset,
                                  std::string_view find_this,
                                  std::string_view replace_with);
void ReplaceSubstringsAfterOffset(std::u16string* str,
                                  size_t start_offset,
                                  std::u16string_view find_this,
                                  std::u16string_view replace_with);
void ReplaceFirstSubstringAfterOffset(std::string* str,
                                      size_t start_offset,
                                      std::string_view find_this,
                                      std::string_view replace_with);
void ReplaceFirstSubstringAfterOffset(std::u16string* str,
                                      size_t start_offset,
                                      std::u16string_view find_this,
                                      std::u16string_view replace_with);

// Replaces every character of |replace_chars| in |input| by |replace_with|.
// Returns true when something was replaced.
bool ReplaceChars(std::string_view input,
                  std::string_view replace_chars,
                  std::string_view replace_with,
                  std::string* output);
bool ReplaceChars(std::u16string_view input,
                  std::u16string_view replace_chars,
                  std::u16string_view replace_with,
                  std::u16string* output);

const std::string& EmptyString();
const std::u16string& EmptyString16();

}  // namespace base

#endif  // BASE_STRINGS_STRING_UTIL_H_
