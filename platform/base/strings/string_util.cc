// Copyright The Vorn Authors.

#include "base/strings/string_util.h"

#include <algorithm>

#include "base/strings/utf_string_conversion_utils.h"

namespace base {

// Provides case mapping, comparison, trimming, white-space collapsing, joining and replacing for
// 8-bit and 16-bit strings. Most public functions only pick the character type and the flags for a
// template in the unnamed namespace, so a change in a template reaches both widths. The work goes
// code unit by code unit, except for the UTF-8 check, which reads whole characters. Trimming
// yields views into the caller's text, and the overloads with an |output| copy from them. The
// white-space tables are shared by trimming, collapsing and callers elsewhere.
#define VORN_WHITESPACE_UNICODE                                              \
  0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x0020, 0x0085, 0x00A0, 0x1680,    \
      0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007,        \
      0x2008, 0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000

// The closing zero ends the set when the array is turned into a string view, so a NUL character is
// not itself part of it.
const char kWhitespaceASCII[] = {0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x20, 0};
const char16_t kWhitespaceASCIIAs16[] = {0x09, 0x0A, 0x0B, 0x0C,
                                         0x0D, 0x20, 0};
// The listed characters all fit in one UTF-16 unit, so the set can be searched without decoding
// surrogate pairs. IsUnicodeWhitespace relies on the closing zero to stop.
const char16_t kWhitespaceUTF16[] = {VORN_WHITESPACE_UNICODE, 0};

#undef VORN_WHITESPACE_UNICODE

// Compares the full 32-bit value, so a code point above 0xFFFF cannot match by its low bits. Zero
// gives false because the loop ends before comparing the terminator.
bool IsUnicodeWhitespace(char32_t c) {
  for (const char16_t* p = kWhitespaceUTF16; *p; ++p) {
    if (c == *p)
      return true;
  }
  return false;
}

namespace {

// Maps each unit in place in a copy, so the length never changes.
template <typename Char>
std::basic_string<Char> ToLowerT(std::basic_string_view<Char> str) {
  std::basic_string<Char> out(str);
  for (Char& c : out)
    c = ToLowerASCII(c);
  return out;
}

template <typename Char>
std::basic_string<Char> ToUpperT(std::basic_string_view<Char> str) {
  std::basic_string<Char> out(str);
  for (Char& c : out)
    c = ToUpperASCII(c);
  return out;
}

// Plain char may be signed. Going through unsigned char makes byte 0xE9 the value 233, which
// orders it above ASCII and lets it be compared with a 16-bit unit.
constexpr uint32_t CodeUnit(char c) {
  return static_cast<unsigned char>(c);
}
constexpr uint32_t CodeUnit(char16_t c) {
  return c;
}

// Returns -1, 0 or 1 from the first unit that differs after lower-casing. The two sides may differ
// in width, but nothing is decoded: the UTF-8 bytes C3 A9 do not equal the single unit 0x00E9.
template <typename A, typename B>
int CompareCaseInsensitiveT(std::basic_string_view<A> a,
                            std::basic_string_view<B> b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const uint32_t la = CodeUnit(ToLowerASCII(a[i]));
    const uint32_t lb = CodeUnit(ToLowerASCII(b[i]));
    if (la != lb)
      return la < lb ? -1 : 1;
  }
  if (a.size() == b.size())
    return 0;
  // With an equal common part the shorter string sorts first, so "ab" comes before "ABC".
  return a.size() < b.size() ? -1 : 1;
}

template <typename A, typename B>
bool EqualsCaseInsensitiveT(std::basic_string_view<A> a,
                            std::basic_string_view<B> b) {
  // Comparing sizes first spares the scan for strings that cannot be equal.
  return a.size() == b.size() && CompareCaseInsensitiveT(a, b) == 0;
}

template <typename Char>
bool StartsWithT(std::basic_string_view<Char> str,
                 std::basic_string_view<Char> search_for,
                 CompareCase case_sensitivity) {
  // An empty |search_for| passes this and matches every string.
  if (search_for.size() > str.size())
    return false;
  const auto source = str.substr(0, search_for.size());
  if (case_sensitivity == CompareCase::SENSITIVE)
    return source == search_for;
  return EqualsCaseInsensitiveT(source, search_for);
}

template <typename Char>
bool EndsWithT(std::basic_string_view<Char> str,
               std::basic_string_view<Char> search_for,
               CompareCase case_sensitivity) {
  // Without this check the subtraction below would wrap, and substr would throw for a position
  // past the end.
  if (search_for.size() > str.size())
    return false;
  const auto source = str.substr(str.size() - search_for.size());
  if (case_sensitivity == CompareCase::SENSITIVE)
    return source == search_for;
  return EqualsCaseInsensitiveT(source, search_for);
}

// Returns the trimmed view and which ends lost characters.
template <typename Char>
std::basic_string_view<Char> TrimT(std::basic_string_view<Char> input,
                                   std::basic_string_view<Char> trim_chars,
                                   TrimPositions positions,
                                   TrimPositions* trimmed) {
  // |begin| and |end| mark the half-open range that is kept; an end that was not asked for stays
  // where it is.
  size_t begin = 0;
  size_t end = input.size();
  if (positions & TRIM_LEADING) {
    const size_t first = input.find_first_not_of(trim_chars);
    // If nothing is left to keep, |begin| moves to the very end.
    begin = first == std::basic_string_view<Char>::npos ? input.size() : first;
  }
  if (positions & TRIM_TRAILING) {
    const size_t last = input.find_last_not_of(trim_chars);
    // |last| is the final character kept, so one is added to get the exclusive end.
    end = last == std::basic_string_view<Char>::npos ? 0 : last + 1;
  }
  // Happens only when both ends are trimmed and nothing remains: two blanks give |begin| 2 and
  // |end| 0. Trimming a single end leaves the two equal at worst.
  if (end < begin) {
    // Everything is trimmable: report the ends that were asked for.
    if (trimmed) {
      *trimmed = input.empty() ? TRIM_NONE : positions;
    }
    return input.substr(0, 0);
  }
  if (trimmed) {
    // Reports what was really removed, not what was asked: " a" trimmed at both ends reports only
    // TRIM_LEADING.
    int result = TRIM_NONE;
    if (begin > 0)
      result |= TRIM_LEADING;
    if (end < input.size())
      result |= TRIM_TRAILING;
    *trimmed = static_cast<TrimPositions>(result);
  }
  return input.substr(begin, end - begin);
}

// Turns each run of white space into one space and drops runs at either end. With
// |trim_sequences_with_line_breaks|, a run containing a line break vanishes entirely: "a \n b"
// becomes "ab" instead of "a b".
template <typename Char>
std::basic_string<Char> CollapseWhitespaceT(std::basic_string_view<Char> text,
                                            bool trim_sequences_with_line_breaks,
                                            bool ascii_only) {
  std::basic_string<Char> result;
  // Each input character adds at most one to the result, so this is enough room.
  result.reserve(text.size());
  // Leading white space is dropped by starting "in white space".
  bool in_whitespace = true;
  // True while the current run has no space in |result| to take back. Starting with true keeps a
  // leading line break from popping an empty string.
  bool already_trimmed = true;
  for (Char c : text) {
    // Bytes of a UTF-8 sequence are not code points by themselves, so 8-bit text is tested against
    // ASCII white space only.
    const bool is_space = ascii_only ? IsAsciiWhitespace(c)
                                     : IsUnicodeWhitespace(
                                           static_cast<char32_t>(c));
    if (is_space) {
      // Only the first character of a run writes a space, whatever kind of white space it is.
      if (!in_whitespace) {
        in_whitespace = true;
        result.push_back(' ');
      }
      // Takes back the space written for this run. Setting |already_trimmed| stops a second line
      // break in the same run from removing real text.
      if (trim_sequences_with_line_breaks && !already_trimmed &&
          (c == '\n' || c == '\r')) {
        already_trimmed = true;
        result.pop_back();
      }
    } else {
      in_whitespace = false;
      already_trimmed = false;
      result.push_back(c);
    }
  }
  // A trailing run has left one space behind, unless a line break already removed it.
  if (in_whitespace && !already_trimmed && !result.empty())
    result.pop_back();
  return result;
}

template <typename Char>
bool IsStringASCIIT(std::basic_string_view<Char> str) {
  for (Char c : str) {
    // A negative char converts to a very large unsigned value, so bytes from 0x80 up fail whether
    // char is signed or not.
    if (static_cast<uint32_t>(c) > 0x7F)
      return false;
  }
  return true;
}

bool IsStringUTF8T(std::string_view str, bool allow_noncharacters) {
  for (size_t i = 0; i < str.size(); ++i) {
    base_icu::UChar32 code_point;
    // Gets |i| by pointer so it can move over a multi-byte sequence. The loop's own ++i counts on
    // |i| being left at the last byte read.
    if (!ReadUnicodeCharacter(str.data(), str.size(), &i, &code_point))
      return false;
    // Correctly encoded text can still be refused here, when IsValidCharacter rejects the code
    // point and the caller has not allowed such characters.
    if (!allow_noncharacters && !IsValidCharacter(code_point))
      return false;
  }
  return true;
}

// |Part| can be any type that converts to a string view, which lets strings and views share this
// code. No parts give an empty string.
template <typename Char, typename Part>
std::basic_string<Char> JoinT(const Part* begin,
                              const Part* end,
                              std::basic_string_view<Char> separator) {
  std::basic_string<Char> result;
  size_t total = 0;
  // Counts one separator per part, one more than is used, so the appends below need no further
  // allocation.
  for (const Part* p = begin; p != end; ++p)
    total += std::basic_string_view<Char>(*p).size() + separator.size();
  result.reserve(total);
  for (const Part* p = begin; p != end; ++p) {
    // Putting the separator before every part but the first leaves none at either end.
    if (p != begin)
      result.append(separator);
    result.append(std::basic_string_view<Char>(*p));
  }
  return result;
}

template <typename Char>
void ReplaceT(std::basic_string<Char>* str,
              size_t start_offset,
              std::basic_string_view<Char> find_this,
              std::basic_string_view<Char> replace_with,
              bool first_only) {
  // An empty |find_this| would match again after every insertion and never finish.
  if (find_this.empty() || start_offset > str->size())
    return;
  size_t pos = str->find(find_this.data(), start_offset, find_this.size());
  while (pos != std::basic_string<Char>::npos) {
    str->replace(pos, find_this.size(), replace_with.data(),
                 replace_with.size());
    if (first_only)
      return;
    // Continues behind the inserted text, so replacements are not searched again. Replacing "a"
    // with "aa" in "aba" gives "aabaa" and stops.
    pos = str->find(find_this.data(), pos + replace_with.size(),
                    find_this.size());
  }
}

// Treats |replace_chars| as a set: each single character found in it is replaced by the whole of
// |replace_with|. An empty |replace_with| deletes them, so "a-b_c" with the set "-_" gives "abc".
template <typename Char>
bool ReplaceCharsT(std::basic_string_view<Char> input,
                   std::basic_string_view<Char> replace_chars,
                   std::basic_string_view<Char> replace_with,
                   std::basic_string<Char>* output) {
  // Building a separate string lets |input| be a view of |output|, which is overwritten only at
  // the end.
  std::basic_string<Char> result;
  bool replaced = false;
  for (Char c : input) {
    if (replace_chars.find(c) != std::basic_string_view<Char>::npos) {
      result.append(replace_with);
      replaced = true;
    } else {
      result.push_back(c);
    }
  }
  *output = std::move(result);
  // True once a character matched, even if its replacement is the same text.
  return replaced;
}

}  // namespace

std::string ToLowerASCII(std::string_view str) {
  return ToLowerT(str);
}
std::u16string ToLowerASCII(std::u16string_view str) {
  return ToLowerT(str);
}
std::string ToUpperASCII(std::string_view str) {
  return ToUpperT(str);
}
std::u16string ToUpperASCII(std::u16string_view str) {
  return ToUpperT(str);
}

int CompareCaseInsensitiveASCII(std::string_view a, std::string_view b) {
  return CompareCaseInsensitiveT(a, b);
}
int CompareCaseInsensitiveASCII(std::u16string_view a, std::u16string_view b) {
  return CompareCaseInsensitiveT(a, b);
}

bool EqualsCaseInsensitiveASCII(std::string_view a, std::string_view b) {
  return EqualsCaseInsensitiveT(a, b);
}
bool EqualsCaseInsensitiveASCII(std::u16string_view a, std::u16string_view b) {
  return EqualsCaseInsensitiveT(a, b);
}
bool EqualsCaseInsensitiveASCII(std::u16string_view a, std::string_view b) {
  return EqualsCaseInsensitiveT(a, b);
}
bool EqualsCaseInsensitiveASCII(std::string_view a, std::u16string_view b) {
  return EqualsCaseInsensitiveT(a, b);
}

bool EqualsASCII(std::u16string_view str, std::string_view ascii) {
  if (str.size() != ascii.size())
    return false;
  for (size_t i = 0; i < str.size(); ++i) {
    // The cast keeps a byte of 0x80 or more from turning negative before it is compared with the
    // 16-bit unit.
    if (str[i] != static_cast<unsigned char>(ascii[i]))
      return false;
  }
  return true;
}

bool StartsWith(std::string_view str,
                std::string_view search_for,
                CompareCase case_sensitivity) {
  return StartsWithT(str, search_for, case_sensitivity);
}
bool StartsWith(std::u16string_view str,
                std::u16string_view search_for,
                CompareCase case_sensitivity) {
  return StartsWithT(str, search_for, case_sensitivity);
}
bool EndsWith(std::string_view str,
              std::string_view search_for,
              CompareCase case_sensitivity) {
  return EndsWithT(str, search_for, case_sensitivity);
}
bool EndsWith(std::u16string_view str,
              std::u16string_view search_for,
              CompareCase case_sensitivity) {
  return EndsWithT(str, search_for, case_sensitivity);
}

bool TrimString(std::string_view input,
                std::string_view trim_chars,
                std::string* output) {
  // TrimT sets this on every path when given a pointer, so it needs no initial value. The trimmed
  // copy is complete before |output| is assigned, so |input| may view |output|.
  TrimPositions trimmed;
  *output = std::string(TrimT(input, trim_chars, TRIM_ALL, &trimmed));
  return trimmed != TRIM_NONE;
}
bool TrimString(std::u16string_view input,
                std::u16string_view trim_chars,
                std::u16string* output) {
  TrimPositions trimmed;
  *output = std::u16string(TrimT(input, trim_chars, TRIM_ALL, &trimmed));
  return trimmed != TRIM_NONE;
}
// The result points into |input| and is valid only as long as that text is.
std::string_view TrimString(std::string_view input,
                            std::string_view trim_chars,
                            TrimPositions positions) {
  return TrimT(input, trim_chars, positions, nullptr);
}
std::u16string_view TrimString(std::u16string_view input,
                               std::u16string_view trim_chars,
                               TrimPositions positions) {
  return TrimT(input, trim_chars, positions, nullptr);
}

// Returns the ends that lost characters, and copies the rest to |output|. If both ends were asked
// for and a non-empty input is all white space, both are reported.
TrimPositions TrimWhitespace(std::u16string_view input,
                             TrimPositions positions,
                             std::u16string* output) {
  TrimPositions trimmed;
  *output = std::u16string(TrimT(input, std::u16string_view(kWhitespaceUTF16),
                                 positions, &trimmed));
  return trimmed;
}
std::u16string_view TrimWhitespace(std::u16string_view input,
                                   TrimPositions positions) {
  return TrimT(input, std::u16string_view(kWhitespaceUTF16), positions,
               nullptr);
}
TrimPositions TrimWhitespaceASCII(std::string_view input,
                                  TrimPositions positions,
                                  std::string* output) {
  TrimPositions trimmed;
  *output = std::string(
      TrimT(input, std::string_view(kWhitespaceASCII), positions, &trimmed));
  return trimmed;
}
std::string_view TrimWhitespaceASCII(std::string_view input,
                                     TrimPositions positions) {
  return TrimT(input, std::string_view(kWhitespaceASCII), positions, nullptr);
}

std::u16string CollapseWhitespace(std::u16string_view text,
                                  bool trim_sequences_with_line_breaks) {
  return CollapseWhitespaceT(text, trim_sequences_with_line_breaks, false);
}
// Passes true for |ascii_only|, so a no-break space encoded in UTF-8 stays as it is.
std::string CollapseWhitespaceASCII(std::string_view text,
                                    bool trim_sequences_with_line_breaks) {
  return CollapseWhitespaceT(text, trim_sequences_with_line_breaks, true);
}

bool ContainsOnlyChars(std::string_view input, std::string_view characters) {
  // Empty input holds no foreign character and gives true, even with an empty set.
  return input.find_first_not_of(characters) == std::string_view::npos;
}
bool ContainsOnlyChars(std::u16string_view input,
                       std::u16string_view characters) {
  return input.find_first_not_of(characters) == std::u16string_view::npos;
}

bool IsStringASCII(std::string_view str) {
  return IsStringASCIIT(str);
}
bool IsStringASCII(std::u16string_view str) {
  return IsStringASCIIT(str);
}
bool IsStringUTF8(std::string_view str) {
  return IsStringUTF8T(str, false);
}
bool IsStringUTF8AllowingNoncharacters(std::string_view str) {
  return IsStringUTF8T(str, true);
}

std::string JoinString(const std::vector<std::string>& parts,
                       std::string_view separator) {
  // For an empty vector both pointers are equal, so neither is ever read.
  return JoinT<char>(parts.data(), parts.data() + parts.size(), separator);
}
std::u16string JoinString(const std::vector<std::u16string>& parts,
                          std::u16string_view separator) {
  return JoinT<char16_t>(parts.data(), parts.data() + parts.size(), separator);
}
std::string JoinString(const std::vector<std::string_view>& parts,
                       std::string_view separator) {
  return JoinT<char>(parts.data(), parts.data() + parts.size(), separator);
}
std::u16string JoinString(const std::vector<std::u16string_view>& parts,
                          std::u16string_view separator) {
  return JoinT<char16_t>(parts.data(), parts.data() + parts.size(), separator);
}
std::string JoinString(std::initializer_list<std::string_view> parts,
                       std::string_view separator) {
  return JoinT<char>(parts.begin(), parts.end(), separator);
}
std::u16string JoinString(std::initializer_list<std::u16string_view> parts,
                          std::u16string_view separator) {
  return JoinT<char16_t>(parts.begin(), parts.end(), separator);
}

void ReplaceSubstringsAfterOffset(std::string* str,
                                  size_t start_offset,
                                  std::string_view find_this,
                                  std::string_view replace_with) {
  ReplaceT(str, start_offset, find_this, replace_with, false);
}
void ReplaceSubstringsAfterOffset(std::u16string* str,
                                  size_t start_offset,
                                  std::u16string_view find_this,
                                  std::u16string_view replace_with) {
  ReplaceT(str, start_offset, find_this, replace_with, false);
}
// Replaces at most one match, the first that starts at or after |start_offset|; an offset past the
// end changes nothing.
void ReplaceFirstSubstringAfterOffset(std::string* str,
                                      size_t start_offset,
                                      std::string_view find_this,
                                      std::string_view replace_with) {
  ReplaceT(str, start_offset, find_this, replace_with, true);
}
void ReplaceFirstSubstringAfterOffset(std::u16string* str,
                                      size_t start_offset,
                                      std::u16string_view find_this,
                                      std::u16string_view replace_with) {
  ReplaceT(str, start_offset, find_this, replace_with, true);
}

bool ReplaceChars(std::string_view input,
                  std::string_view replace_chars,
                  std::string_view replace_with,
                  std::string* output) {
  return ReplaceCharsT(input, replace_chars, replace_with, output);
}
bool ReplaceChars(std::u16string_view input,
                  std::u16string_view replace_chars,
                  std::u16string_view replace_with,
                  std::u16string* output) {
  return ReplaceCharsT(input, replace_chars, replace_with, output);
}

const std::string& EmptyString() {
  // Created on the first call and never deleted, so the returned reference stays valid even while
  // other static objects are being destroyed at exit.
  static const std::string* const empty = new std::string();
  return *empty;
}
const std::u16string& EmptyString16() {
  static const std::u16string* const empty = new std::u16string();
  return *empty;
}

}  // namespace base
