// Copyright The Vorn Authors.

#include "base/strings/escape.h"

#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversion_utils.h"

namespace base {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Writes the high four bits first: 0x2F gives 2 and 15, hence "%2F".
void AppendEscaped(unsigned char c, std::string* out) {
  out->push_back('%');
  out->push_back(kHexDigits[c >> 4]);
  out->push_back(kHexDigits[c & 0xF]);
}

// Works on bytes, not characters, so a two-byte UTF-8 letter becomes two escapes. The plus rule is
// tested before the predicate: "a b" becomes "a+b" with use_plus, and "a%20b" without it if the
// predicate picks the space.
template <typename ShouldEscape>
std::string Escape(std::string_view text,
                   bool use_plus,
                   ShouldEscape should_escape) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (use_plus && c == ' ')
      out.push_back('+');
    else if (should_escape(c))
      AppendEscaped(c, &out);
    else
      out.push_back(ch);
  }
  return out;
}

bool IsUnreserved(unsigned char c) {
  return IsAsciiAlphaNumeric(c) || c == '-' || c == '.' || c == '_' ||
         c == '~';
}

// Whether an escaped ASCII byte may be unescaped under |rules| (NONE is
// handled by the caller).
bool ShouldUnescapeASCII(unsigned char c, UnescapeRule::Type rules) {
  // Controls and DEL stay escaped whatever the flags say.
  if (c < 0x20 || c == 0x7F)
    return false;
  switch (c) {
    case ' ':
      return rules & UnescapeRule::SPACES;
    case '/':
    case '\\':
      return rules & UnescapeRule::PATH_SEPARATORS;
    case '#':
    case '%':
    case '&':
    case '+':
    case ',':
    case ':':
    case ';':
    case '=':
    case '?':
      return rules & UnescapeRule::URL_SPECIAL_CHARS_EXCEPT_PATH_SEPARATORS;
    default:
      // Needs no flag, which is why callers must deal with NONE before getting here.
      return true;
  }
}

// Code points that would let a URL pass for another one, or hide parts of it.
bool IsSpoofingCodePoint(base_icu::UChar32 c) {
  if (c >= 0x80 && c <= 0x9F)  // C1 controls.
    return true;
  switch (c) {
    case 0x061C:  // Arabic letter mark.
    case 0x115F:  // Hangul fillers.
    case 0x1160:
    case 0x3164:
    case 0xFFA0:
    case 0x200B:  // Zero width space.
    case 0x200E:  // Left-to-right and right-to-left marks.
    case 0x200F:
    case 0x2800:  // Braille blank.
    case 0xFEFF:  // Zero width no-break space.
    case 0x1F50F:  // Lock-like symbols, which mimic the security indicator.
    case 0x1F510:
    case 0x1F512:
    case 0x1F513:
      return true;
    default:
      break;
  }
  return (c >= 0x202A && c <= 0x202E) ||  // Bidirectional embeddings.
         (c >= 0x2066 && c <= 0x2069);    // Bidirectional isolates.
}

// Succeeds only if a '%' and two hex digits fit at the index; "%4" at the end of the text fails.
// On failure the output byte is left unset, so callers must test the result.
bool ReadEscapedByte(std::string_view text, size_t index, unsigned char* out) {
  if (index + 2 >= text.size())
    return false;
  if (text[index] != '%' || !IsHexDigit(text[index + 1]) ||
      !IsHexDigit(text[index + 2])) {
    return false;
  }
  *out = static_cast<unsigned char>((HexDigitToInt(text[index + 1]) << 4) |
                                    HexDigitToInt(text[index + 2]));
  return true;
}

// Reads the escaped UTF-8 character at |index| ("%E2%80%8F"...). Returns the
// number of escaped bytes that make it up when it is a valid character that
// may be shown, else 0.
size_t UnescapableUTF8Length(std::string_view text, size_t index) {
  std::string bytes;
  // Collects at most four bytes, the longest UTF-8 sequence, moving three characters per escape.
  for (size_t i = index; bytes.size() < 4; i += 3) {
    unsigned char b;
    if (!ReadEscapedByte(text, i, &b))
      break;
    // A byte that is not a continuation byte begins the next character, so it is left for a later
    // call.
    if (!bytes.empty() && (b & 0xC0) != 0x80)
      break;
    bytes.push_back(static_cast<char>(b));
  }
  if (bytes.empty())
    return 0;
  size_t last = 0;
  base_icu::UChar32 code_point;
  if (!ReadUnicodeCharacter(bytes.data(), bytes.size(), &last, &code_point))
    return 0;
  if (IsSpoofingCodePoint(code_point))
    return 0;
  // The index of the character's last byte, plus one: "%E2%82%AC" decodes from bytes 0 to 2 and
  // gives 3. Further continuation bytes collected after it are not counted.
  return last + 1;
}

// Makes one pass and does not rescan its output: with the URL special characters allowed, "%2541"
// becomes "%41", not "A". Each replaced escape is recorded by its offset in the input, as three
// characters turned into one.
std::string UnescapeWithAdjustments(std::string_view text,
                                    UnescapeRule::Type rules,
                                    OffsetAdjuster::Adjustments* adjustments) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const char ch = text[i];
    unsigned char b;
    if (ch == '%' && ReadEscapedByte(text, i, &b)) {
      if (b < 0x80) {
        if (ShouldUnescapeASCII(b, rules)) {
          if (adjustments)
            adjustments->emplace_back(i, 3, 1);
          out.push_back(static_cast<char>(b));
        } else {
          out.append(text.substr(i, 3));
        }
        i += 3;
        continue;
      }
      const size_t length = UnescapableUTF8Length(text, i);
      // Only the first escape is copied here. Any continuation bytes after it cannot start a
      // character, so they come back through this branch and stay escaped too.
      if (length == 0) {
        out.append(text.substr(i, 3));
        i += 3;
        continue;
      }
      for (size_t n = 0; n < length; ++n, i += 3) {
        ReadEscapedByte(text, i, &b);
        if (adjustments)
          adjustments->emplace_back(i, 3, 1);
        out.push_back(static_cast<char>(b));
      }
      continue;
    }
    // Sees only a literal plus; one that came from "%2B" was appended above and stays a plus. The
    // length is unchanged, so no adjustment is needed.
    if (ch == '+' && (rules & UnescapeRule::REPLACE_PLUS_WITH_SPACE))
      out.push_back(' ');
    else
      out.push_back(ch);
    ++i;
  }
  return out;
}

}  // namespace

std::string EscapeQueryParamValue(std::string_view text, bool use_plus) {
  // A literal '+' is escaped to "%2B", which keeps it distinct from a space written as '+'.
  return Escape(text, use_plus, [](unsigned char c) {
    return !(IsAsciiAlphaNumeric(c) || c == '-' || c == '_' || c == '.' ||
             c == '!' || c == '~' || c == '*' || c == '\'' || c == '(' ||
             c == ')');
  });
}

std::string EscapePath(std::string_view path) {
  // '/' passes through, so path segments stay separate. '%' does not, so escaping twice turns
  // "%20" into "%2520".
  return Escape(path, false, [](unsigned char c) {
    if (c <= 0x20 || c >= 0x7F)
      return true;
    switch (c) {
      case '"':
      case '#':
      case '%':
      case ';':
      case '<':
      case '>':
      case '?':
      case '[':
      case '\\':
      case ']':
      case '^':
      case '`':
      case '{':
      case '|':
      case '}':
        return true;
      default:
        return false;
    }
  });
}

std::string EscapeAllExceptUnreserved(std::string_view text) {
  // Unlike EscapePath this also escapes '/': "a/b" becomes "a%2Fb".
  return Escape(text, false, [](unsigned char c) { return !IsUnreserved(c); });
}

std::string UnescapeURLComponent(std::string_view escaped_text,
                                 UnescapeRule::Type rules) {
  if (rules == UnescapeRule::NONE)
    return std::string(escaped_text);
  return UnescapeWithAdjustments(escaped_text, rules, nullptr);
}

// Two steps change offsets, unescaping and then decoding, and each records its own adjustments.
// "%C3%A9" shrinks from six characters to two bytes, then to one UTF-16 unit.
std::u16string UnescapeAndDecodeUTF8URLComponentWithAdjustments(
    std::string_view text,
    UnescapeRule::Type rules,
    OffsetAdjuster::Adjustments* adjustments) {
  OffsetAdjuster::Adjustments unescape_adjustments;
  const std::string unescaped =
      rules == UnescapeRule::NONE
          ? std::string(text)
          : UnescapeWithAdjustments(text, rules, &unescape_adjustments);
  std::u16string result;
  OffsetAdjuster::Adjustments decode_adjustments;
  if (UTF8ToUTF16WithAdjustments(unescaped.data(), unescaped.size(), &result,
                                 &decode_adjustments)) {
    if (adjustments) {
      // The unescaping step must be the first argument because its output is the text that the
      // decoding offsets refer to.
      OffsetAdjuster::MergeSequentialAdjustments(unescape_adjustments,
                                                 &decode_adjustments);
      *adjustments = std::move(decode_adjustments);
    }
    return result;
  }
  // Raw bytes that are not UTF-8: show the text as it came.
  UTF8ToUTF16WithAdjustments(text.data(), text.size(), &result, adjustments);
  return result;
}

}  // namespace base
