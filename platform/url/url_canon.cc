// Copyright The Vorn Authors.

#include "url/url_canon.h"

#include <stdint.h>

#include <vector>

#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversion_utils.h"
#include "url/url_util.h"

namespace url {

namespace {

// Rewrites parsed URL components in canonical form, appending them to an output string and
// recording where each one lands. The functions for standard, file and path URLs reset the new
// Parsed and then run the component canonicalisers in spec order, since the ranges are taken from
// the output's size around each append. Input ranges refer to |spec| and new ranges to |output|,
// so the two must not be mixed. A failing component still writes best-effort text and returns
// false, and results are joined with &= so that the components after it are written too.
constexpr char kHexUpper[] = "0123456789ABCDEF";

// Writes upper-case digits, so '/' (0x2F) becomes "%2F"; one fixed case keeps equal URLs equal as
// text.
void AppendEscapedByte(unsigned char c, std::string* output) {
  output->push_back('%');
  output->push_back(kHexUpper[c >> 4]);
  output->push_back(kHexUpper[c & 0xF]);
}

// Reads the (possibly ill-formed) UTF-8 character at |*i| of |spec| and
// appends it percent-escaped; ill-formed input becomes U+FFFD. Leaves |*i| on
// the last byte read. Returns false for ill-formed input.
bool AppendEscapedUTF8Char(const char* spec,
                           int end,
                           int* i,
                           std::string* output) {
  size_t index = static_cast<size_t>(*i);
  base_icu::UChar32 code_point;
  const bool ok = base::ReadUnicodeCharacter(spec, static_cast<size_t>(end),
                                             &index, &code_point);
  std::string utf8;
  base::WriteUnicodeCharacter(code_point, &utf8);
  // Escapes the re-encoded bytes, not the input: U+00E9 gives "%C3%A9", and the replacement
  // character gives "%EF%BF%BD".
  for (char c : utf8)
    AppendEscapedByte(static_cast<unsigned char>(c), output);
  *i = static_cast<int>(index);
  return ok;
}

// Needs both hex digits before |end|, so a trailing "%4" is not an escape. |*out| is set on
// success alone, and the caller has to step over the three characters itself.
bool DecodeEscaped(const char* spec, int i, int end, unsigned char* out) {
  if (i + 2 >= end || spec[i] != '%' || !base::IsHexDigit(spec[i + 1]) ||
      !base::IsHexDigit(spec[i + 2])) {
    return false;
  }
  *out = static_cast<unsigned char>((base::HexDigitToInt(spec[i + 1]) << 4) |
                                    base::HexDigitToInt(spec[i + 2]));
  return true;
}

// Path escapes of these characters are decoded, since none of them separates components or
// segments. "%2F" stays as it is, because a decoded slash would split the segment.
bool IsUnreserved(unsigned char c) {
  return base::IsAsciiAlphaNumeric(c) || c == '-' || c == '.' || c == '_' ||
         c == '~';
}

// '%' is not listed, so escapes already in a path are not escaped a second time.
bool PathShouldEscape(unsigned char c) {
  return c < 0x21 || c == 0x7F || c == '"' || c == '#' || c == '<' ||
         c == '>' || c == '?' || c == '`' || c == '{' || c == '}';
}

// Unlike in a path, '?' passes: the first one has already started the query, and later ones are
// ordinary text.
bool QueryShouldEscape(unsigned char c) {
  return c < 0x21 || c == 0x7F || c == '"' || c == '#' || c == '<' ||
         c == '>';
}

// '#' passes here, because the parser splits at the first one and leaves later ones inside the
// ref.
bool RefShouldEscape(unsigned char c) {
  return c < 0x21 || c == 0x7F || c == '"' || c == '<' || c == '>' ||
         c == '`';
}

// Covers the delimiters of the authority as well: a username "u@v" is written "u%40v", so reading
// the spec again finds the same host.
bool UserInfoShouldEscape(unsigned char c) {
  if (c < 0x21 || c == 0x7F)
    return true;
  switch (c) {
    case '"':
    case '#':
    case '<':
    case '>':
    case '?':
    case '`':
    case '{':
    case '}':
    case '/':
    case ':':
    case ';':
    case '=':
    case '@':
    case '[':
    case '\\':
    case ']':
    case '^':
    case '|':
      return true;
    default:
      return false;
  }
}

// Appends [begin, end) of |spec| escaping what |should_escape| names and all
// non-ASCII. Returns false when the text held ill-formed UTF-8.
template <typename ShouldEscape>
bool AppendEscapedComponent(const char* spec,
                            int begin,
                            int end,
                            ShouldEscape should_escape,
                            std::string* output) {
  bool ok = true;
  int run_start = begin;  // Characters that are copied as they are.
  for (int i = begin; i < end; ++i) {
    const unsigned char c = static_cast<unsigned char>(spec[i]);
    if (c < 0x80 && !should_escape(c))
      continue;
    // Flush the pending run first, or the escaped character would come out ahead of the text
    // before it.
    output->append(spec + run_start, static_cast<size_t>(i - run_start));
    if (c >= 0x80)
      ok &= AppendEscapedUTF8Char(spec, end, &i, output);
    else
      AppendEscapedByte(c, output);
    // A multi-byte character has moved |i| to its last byte, so the next run starts after the
    // whole character.
    run_start = i + 1;
  }
  output->append(spec + run_start, static_cast<size_t>(end - run_start));
  return ok;
}

// Applied after escapes are decoded, so a '%' seen here comes from a malformed escape or from
// "%25"; both make the host invalid.
bool IsForbiddenHostChar(unsigned char c) {
  if (c <= 0x20 || c == 0x7F)
    return true;
  switch (c) {
    case '#':
    case '%':
    case '/':
    case ':':
    case '<':
    case '>':
    case '?':
    case '@':
    case '[':
    case '\\':
    case ']':
    case '^':
    case '|':
      return true;
    default:
      return false;
  }
}

// IPv4 ----------------------------------------------------------------------

// One dotted part: decimal, octal with a leading 0, or hex with 0x.
bool ParseIPv4Number(std::string_view part, uint64_t* value) {
  // "10" is 10, "010" is 8 and "0x10" is 16. "08" fails because 8 is not an octal digit, and a
  // bare "0x" has no digits left and gives 0.
  int radix = 10;
  if (part.size() >= 2 && part[0] == '0' && (part[1] == 'x' || part[1] == 'X')) {
    radix = 16;
    part.remove_prefix(2);
  } else if (part.size() >= 2 && part[0] == '0') {
    radix = 8;
    part.remove_prefix(1);
  }
  uint64_t result = 0;
  for (char ch : part) {
    int digit;
    if (radix == 16 && base::IsHexDigit(ch))
      digit = base::HexDigitToInt(ch);
    else if (base::IsAsciiDigit(ch) && ch - '0' < radix)
      digit = ch - '0';
    else
      return false;
    result = result * static_cast<uint64_t>(radix) + static_cast<uint64_t>(digit);
    // Resetting to 2^32 on each round also keeps the 64-bit product from wrapping round to a small
    // value, however many digits follow.
    if (result > 0xFFFFFFFFull)
      result = 0x100000000ull;  // Saturate; it fails the range check below.
  }
  *value = result;
  return true;
}

// Empty parts are kept: "1." gives "1" and "". There is at least one part even for empty input, so
// callers may use back().
std::vector<std::string_view> SplitDots(std::string_view host) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t dot = host.find('.', start);
    parts.push_back(host.substr(start, dot == std::string_view::npos
                                           ? std::string_view::npos
                                           : dot - start));
    if (dot == std::string_view::npos)
      break;
    start = dot + 1;
  }
  return parts;
}

// Whether |host| ends in a number, which makes it an IPv4 address (that may
// still fail to parse).
bool EndsInANumber(std::string_view host) {
  // One trailing dot is ignored, so "1.2.3.4." still counts as an address.
  if (!host.empty() && host.back() == '.') {
    if (host.size() == 1)
      return false;
    host.remove_suffix(1);
  }
  const size_t dot = host.rfind('.');
  const std::string_view last =
      dot == std::string_view::npos ? host : host.substr(dot + 1);
  if (last.empty())
    return false;
  // Digits alone are enough, even when they do not parse: "a.09" has to fail as an address and not
  // pass as a name.
  if (base::ContainsOnlyChars(last, "0123456789"))
    return true;
  uint64_t ignored;
  return last.size() >= 2 && last[0] == '0' &&
         (last[1] == 'x' || last[1] == 'X') && ParseIPv4Number(last, &ignored);
}

bool CanonicalizeIPv4(std::string_view host, std::string* output) {
  std::vector<std::string_view> parts = SplitDots(host);
  // The empty part left by one trailing dot is allowed; an empty part anywhere else fails below.
  if (parts.back().empty() && parts.size() > 1)
    parts.pop_back();
  if (parts.size() > 4)
    return false;
  std::vector<uint64_t> numbers;
  for (std::string_view part : parts) {
    uint64_t value;
    if (part.empty() || !ParseIPv4Number(part, &value))
      return false;
    numbers.push_back(value);
  }
  for (size_t i = 0; i + 1 < numbers.size(); ++i) {
    if (numbers[i] > 255)
      return false;
  }
  const size_t n = numbers.size();
  // The last number fills all bytes the earlier ones leave, so its limit is 256 to the power 5 -
  // n: 2^32 for one part, 65536 for three, 256 for four.
  if (numbers.back() >= (1ull << (8 * (5 - n))))
    return false;
  uint64_t address = numbers.back();
  for (size_t i = 0; i + 1 < n; ++i)
    address += numbers[i] << (8 * (3 - i));
  for (int shift = 24; shift >= 0; shift -= 8) {
    output->append(std::to_string((address >> shift) & 0xFF));
    if (shift)
      output->push_back('.');
  }
  return true;
}

// IPv6 ----------------------------------------------------------------------

bool ParseIPv6(std::string_view input, uint16_t pieces[8]) {
  // The zeros are relied on later: a "::" skips pieces without writing them, and an embedded IPv4
  // address builds its pieces up from 0.
  for (int i = 0; i < 8; ++i)
    pieces[i] = 0;
  int piece_index = 0;
  int compress = -1;
  size_t p = 0;
  // A leading colon has to be half of a "::". The index moves past piece 0, which stays zero, and
  // |compress| remembers the piece after the gap.
  if (p < input.size() && input[p] == ':') {
    if (input.size() < 2 || input[1] != ':')
      return false;
    p += 2;
    compress = ++piece_index;
  }
  while (p < input.size()) {
    if (piece_index == 8)
      return false;
    // The separator after a piece is consumed with that piece, so a colon here is the second one
    // of "::", which may occur once.
    if (input[p] == ':') {
      if (compress != -1)
        return false;
      ++p;
      compress = ++piece_index;
      continue;
    }
    uint32_t value = 0;
    int length = 0;
    // Four hex digits fill a 16-bit piece; a fifth is left unread and fails the test for ':'
    // below.
    while (length < 4 && p < input.size() && base::IsHexDigit(input[p])) {
      value = value * 16 + static_cast<uint32_t>(base::HexDigitToInt(input[p]));
      ++p;
      ++length;
    }
    if (p < input.size() && input[p] == '.') {
      // An embedded IPv4 address fills the last two pieces.
      if (length == 0 || piece_index > 6)
        return false;
      // The digits just read as hex are really the first decimal number, so go back and read them
      // again.
      p -= static_cast<size_t>(length);
      int numbers_seen = 0;
      while (p < input.size()) {
        int ipv4_piece = -1;
        if (numbers_seen > 0) {
          if (input[p] == '.' && numbers_seen < 4)
            ++p;
          else
            return false;
        }
        if (p >= input.size() || !base::IsAsciiDigit(input[p]))
          return false;
        while (p < input.size() && base::IsAsciiDigit(input[p])) {
          const int number = input[p] - '0';
          if (ipv4_piece == -1)
            ipv4_piece = number;
          else if (ipv4_piece == 0)
            return false;  // No leading zeros.
          else
            ipv4_piece = ipv4_piece * 10 + number;
          if (ipv4_piece > 255)
            return false;
          ++p;
        }
        // Two numbers share a piece: 192 and 168 give 0xC0A8. The index moves on after the second
        // and the fourth.
        pieces[piece_index] =
            static_cast<uint16_t>(pieces[piece_index] * 0x100 + ipv4_piece);
        ++numbers_seen;
        if (numbers_seen == 2 || numbers_seen == 4)
          ++piece_index;
      }
      if (numbers_seen != 4)
        return false;
      break;
    }
    if (p < input.size()) {
      if (input[p] != ':')
        return false;
      ++p;
      // A single colon at the end is an error, while in "1::" a second colon still follows and is
      // handled on the next round.
      if (p == input.size())
        return false;
    }
    pieces[piece_index++] = static_cast<uint16_t>(value);
  }
  if (compress != -1) {
    // Moves the pieces written after "::" to the end, leaving zeros in the gap. For "::1" the
    // value sits in piece 1 with |compress| 1, so one swap exchanges pieces 7 and 1.
    int swaps = piece_index - compress;
    piece_index = 7;
    while (piece_index != 0 && swaps > 0) {
      const uint16_t tmp = pieces[piece_index];
      pieces[piece_index] = pieces[compress + swaps - 1];
      pieces[compress + swaps - 1] = tmp;
      --piece_index;
      --swaps;
    }
  } else if (piece_index != 8) {
    // Without a "::" all eight pieces have to be written out.
    return false;
  }
  return true;
}

void SerializeIPv6(const uint16_t pieces[8], std::string* output) {
  // The first longest run of two or more zero pieces becomes "::".
  int best_start = -1;
  int best_len = 0;
  for (int i = 0; i < 8;) {
    if (pieces[i] != 0) {
      ++i;
      continue;
    }
    int j = i;
    while (j < 8 && pieces[j] == 0)
      ++j;
    // The strict comparison keeps the earlier of two equally long runs, and a single zero piece is
    // not shortened.
    if (j - i > best_len && j - i >= 2) {
      best_start = i;
      best_len = j - i;
    }
    i = j;
  }
  for (int i = 0; i < 8; ++i) {
    if (i == best_start) {
      // The piece before the run has already written one colon; at the start there is none, so
      // both are written here.
      output->append(i == 0 ? "::" : ":");
      // Stops one short of the run's end because the loop adds the last step.
      i += best_len - 1;
      continue;
    }
    static constexpr char kHexLower[] = "0123456789abcdef";
    char buffer[5];
    int n = 0;
    bool started = false;
    for (int shift = 12; shift >= 0; shift -= 4) {
      const int digit = (pieces[i] >> shift) & 0xF;
      // Leading zeros are dropped, but the last digit is written regardless, so a zero piece
      // prints as "0".
      if (digit || started || shift == 0) {
        buffer[n++] = kHexLower[digit];
        started = true;
      }
    }
    output->append(buffer, static_cast<size_t>(n));
    if (i != 7)
      output->push_back(':');
  }
}

}  // namespace

bool CanonicalizeScheme(const char* spec,
                        const Component& scheme,
                        std::string* output,
                        Component* out_scheme) {
  const int begin = static_cast<int>(output->size());
  if (scheme.len <= 0) {
    *out_scheme = Component(begin, 0);
    // The colon is written even without a scheme, and it stays outside the recorded range in
    // either case.
    output->push_back(':');
    return false;
  }
  bool success = true;
  for (int i = scheme.begin; i < scheme.end(); ++i) {
    const unsigned char c = static_cast<unsigned char>(spec[i]);
    // A digit, '+', '-' or '.' may not come first: "1a" is written as "%31a" and fails.
    const bool allowed =
        base::IsAsciiAlpha(c) ||
        (i != scheme.begin &&
         (base::IsAsciiDigit(c) || c == '+' || c == '-' || c == '.'));
    if (allowed) {
      output->push_back(base::ToLowerASCII(static_cast<char>(c)));
    } else {
      success = false;
      AppendEscapedByte(c, output);
    }
  }
  *out_scheme = MakeRange(begin, static_cast<int>(output->size()));
  output->push_back(':');
  return success;
}

bool CanonicalizeHost(const char* spec,
                      const Component& host,
                      std::string* output,
                      Component* out_host) {
  // An absent host stays absent and an empty one stays present. Neither fails here; the callers
  // decide whether a host is required.
  if (!host.is_valid()) {
    out_host->reset();
    return true;
  }
  const int begin = static_cast<int>(output->size());
  if (host.len == 0) {
    *out_host = Component(begin, 0);
    return true;
  }
  const std::string_view input(spec + host.begin, static_cast<size_t>(host.len));

  if (input.front() == '[') {
    uint16_t pieces[8];
    const bool ok = input.size() >= 2 && input.back() == ']' &&
                    ParseIPv6(input.substr(1, input.size() - 2), pieces);
    if (ok) {
      output->push_back('[');
      SerializeIPv6(pieces, output);
      output->push_back(']');
    } else {
      // The text is kept nearly as given, brackets included, with just controls, space and
      // non-ASCII escaped.
      AppendEscapedComponent(spec, host.begin, host.end(),
                             [](unsigned char c) { return c < 0x21; }, output);
    }
    *out_host = MakeRange(begin, static_cast<int>(output->size()));
    return ok;
  }

  // Most hosts are already canonical: lower-case letters, digits, '-', '.'.
  bool plain = true;
  for (char c : input) {
    if (!(base::IsAsciiLower(c) || base::IsAsciiDigit(c) || c == '-' ||
          c == '.' || c == '_')) {
      plain = false;
      break;
    }
  }
  if (plain && !EndsInANumber(input)) {
    output->append(input);
    *out_host = MakeRange(begin, static_cast<int>(output->size()));
    return true;
  }

  // Escapes in host names stand for the characters themselves.
  std::string decoded;
  decoded.reserve(input.size());
  for (int i = host.begin; i < host.end(); ++i) {
    unsigned char c;
    if (DecodeEscaped(spec, i, host.end(), &c)) {
      decoded.push_back(static_cast<char>(c));
      // Steps over the two hex digits; the loop itself passes the '%'.
      i += 2;
    } else {
      decoded.push_back(spec[i]);
    }
  }
  bool ok = true;
  std::string lowered;
  lowered.reserve(decoded.size());
  // Checks the decoded bytes, so "b/c" and "b%2Fc" are treated alike: both come out as "b%2Fc" and
  // invalid. "%41" turns into "a".
  for (char ch : decoded) {
    const unsigned char c = static_cast<unsigned char>(ch);
    // Internationalised names are not supported by this stand-in; they make
    // the URL invalid rather than being turned into something else.
    if (c >= 0x80 || IsForbiddenHostChar(c)) {
      ok = false;
      AppendEscapedByte(c, &lowered);
      continue;
    }
    lowered.push_back(base::ToLowerASCII(ch));
  }
  // Tested again on the decoded text, since escaped digits such as "%31" can form an address that
  // was not visible before.
  if (ok && EndsInANumber(lowered)) {
    std::string address;
    if (CanonicalizeIPv4(lowered, &address)) {
      output->append(address);
    } else {
      ok = false;
      output->append(lowered);
    }
  } else {
    output->append(lowered);
  }
  *out_host = MakeRange(begin, static_cast<int>(output->size()));
  return ok;
}

bool CanonicalizePort(const char* spec,
                      const Component& port,
                      int default_port_for_scheme,
                      std::string* output,
                      Component* out_port) {
  const int value = ParsePort(spec, port);
  if (value == PORT_UNSPECIFIED || value == default_port_for_scheme) {
    out_port->reset();
    return true;
  }
  output->push_back(':');
  const int begin = static_cast<int>(output->size());
  if (value == PORT_INVALID) {
    // Keeps the unusable port in the text, so the best-effort spec shows what was given.
    AppendEscapedComponent(spec, port.begin, port.end(),
                           [](unsigned char c) { return c < 0x21; }, output);
    *out_port = MakeRange(begin, static_cast<int>(output->size()));
    return false;
  }
  // Printing the number drops leading zeros: "0081" becomes "81".
  output->append(std::to_string(value));
  *out_port = MakeRange(begin, static_cast<int>(output->size()));
  return true;
}

bool CanonicalizePath(const char* spec,
                      const Component& path,
                      std::string* output,
                      Component* out_path) {
  const size_t begin = output->size();
  if (!path.is_valid()) {
    out_path->reset();
    return true;
  }
  bool ok = true;
  // Segments are written straight to |output|; a "." or ".." segment is
  // taken back out once complete (with the segment before it for "..").
  output->push_back('/');
  size_t segment_start = output->size();
  int i = path.begin;
  // The leading slash has already been written, so skip the one in the input. A path given without
  // one, such as "y z", gains it this way.
  if (i < path.end() && IsURLSlash(spec[i]))
    ++i;
  while (true) {
    while (i < path.end() && !IsURLSlash(spec[i])) {
      // Copy the run of characters that stay as they are in one go.
      int run_end = i;
      while (run_end < path.end()) {
        const unsigned char r = static_cast<unsigned char>(spec[run_end]);
        if (r >= 0x80 || r == '%' || IsURLSlash(static_cast<char>(r)) ||
            PathShouldEscape(r)) {
          break;
        }
        ++run_end;
      }
      if (run_end > i) {
        output->append(spec + i, static_cast<size_t>(run_end - i));
        i = run_end;
        continue;
      }
      const unsigned char c = static_cast<unsigned char>(spec[i]);
      unsigned char decoded;
      // "%7E" becomes "~", and "%2e%2e" becomes "..", which the segment test below then sees.
      // Other escapes keep their '%' and are copied unchanged.
      if (c == '%' && DecodeEscaped(spec, i, path.end(), &decoded) &&
          IsUnreserved(decoded)) {
        output->push_back(static_cast<char>(decoded));
        i += 3;
        continue;
      }
      if (c >= 0x80)
        ok &= AppendEscapedUTF8Char(spec, path.end(), &i, output);
      else if (PathShouldEscape(c))
        AppendEscapedByte(c, output);
      else
        output->push_back(static_cast<char>(c));
      ++i;
    }
    const bool last = i >= path.end();
    const std::string_view segment(output->data() + segment_start,
                                   output->size() - segment_start);
    if (segment == "." || segment == "..") {
      // Has to be read before the resize, because |segment| views the text of |output| that is
      // about to be cut off.
      const bool parent = segment.size() == 2;
      // |output| ends with the '/' before the dot segment, which stays as
      // the separator for what follows (or the final slash).
      output->resize(segment_start);
      // At the root there is no segment to remove, so "/../a" gives "/a" and the first slash
      // stays.
      if (parent && segment_start - 1 > begin) {
        // Starts before the separator to find the slash in front of the previous segment: after
        // "/a/" it finds index 0 and leaves "/", so "/a/../b" ends as "/b".
        const size_t previous = output->rfind('/', segment_start - 2);
        output->resize(previous + 1);
      }
    } else if (!last) {
      // A backslash in the input is written as '/' too. Nothing is added after a dot segment,
      // whose preceding slash is still there.
      output->push_back('/');
    }
    if (last)
      break;
    ++i;  // The slash.
    segment_start = output->size();
  }
  *out_path = MakeRange(static_cast<int>(begin), static_cast<int>(output->size()));
  return ok;
}

// Returns nothing because a query cannot make the URL invalid: ill-formed UTF-8 is replaced and
// the result is ignored.
void CanonicalizeQuery(const char* spec,
                       const Component& query,
                       std::string* output,
                       Component* out_query) {
  if (!query.is_valid()) {
    out_query->reset();
    return;
  }
  output->push_back('?');
  const int begin = static_cast<int>(output->size());
  AppendEscapedComponent(spec, query.begin, query.end(), QueryShouldEscape,
                         output);
  *out_query = MakeRange(begin, static_cast<int>(output->size()));
}

void CanonicalizeRef(const char* spec,
                     const Component& ref,
                     std::string* output,
                     Component* out_ref) {
  if (!ref.is_valid()) {
    out_ref->reset();
    return;
  }
  output->push_back('#');
  const int begin = static_cast<int>(output->size());
  // As with the query, ill-formed UTF-8 is replaced without making the URL invalid.
  AppendEscapedComponent(spec, ref.begin, ref.end(), RefShouldEscape, output);
  *out_ref = MakeRange(begin, static_cast<int>(output->size()));
}

namespace {

bool CanonicalizeUserInfo(const char* spec,
                          const Component& username,
                          const Component& password,
                          std::string* output,
                          Component* out_username,
                          Component* out_password) {
  if (username.is_empty() && password.is_empty()) {
    out_username->reset();
    out_password->reset();
    return true;
  }
  int begin = static_cast<int>(output->size());
  if (username.is_valid()) {
    AppendEscapedComponent(spec, username.begin, username.end(),
                           UserInfoShouldEscape, output);
  }
  *out_username = MakeRange(begin, static_cast<int>(output->size()));
  // An empty password loses its colon, so "u:@" becomes "u@". A password without a username keeps
  // it, as in ":p@".
  if (password.is_nonempty()) {
    output->push_back(':');
    begin = static_cast<int>(output->size());
    AppendEscapedComponent(spec, password.begin, password.end(),
                           UserInfoShouldEscape, output);
    *out_password = MakeRange(begin, static_cast<int>(output->size()));
  } else {
    out_password->reset();
  }
  output->push_back('@');
  return true;
}

}  // namespace

bool CanonicalizeStandardURL(const char* spec,
                             const Parsed& parsed,
                             SchemeType scheme_type,
                             std::string* output,
                             Parsed* new_parsed) {
  *new_parsed = Parsed();
  bool success =
      CanonicalizeScheme(spec, parsed.scheme, output, &new_parsed->scheme);

  const bool have_authority =
      (scheme_type != SCHEME_WITHOUT_AUTHORITY && parsed.host.is_valid()) ||
      parsed.username.is_valid() || parsed.password.is_valid() ||
      parsed.port.is_valid();
  if (have_authority) {
    output->append("//");
    if (scheme_type == SCHEME_WITH_HOST_PORT_AND_USER_INFORMATION) {
      success &= CanonicalizeUserInfo(spec, parsed.username, parsed.password,
                                      output, &new_parsed->username,
                                      &new_parsed->password);
    }
    success &= CanonicalizeHost(spec, parsed.host, output, &new_parsed->host);
    // A standard URL needs a host.
    if (parsed.host.is_empty())
      success = false;
    if (scheme_type == SCHEME_WITH_HOST_PORT_AND_USER_INFORMATION ||
        scheme_type == SCHEME_WITH_HOST_AND_PORT) {
      // Looks the scheme up in its canonical form, taken from |output|; the view is used before
      // anything more is appended, which could move the buffer.
      const int default_port = DefaultPortForScheme(std::string_view(
          output->data() + new_parsed->scheme.begin,
          static_cast<size_t>(new_parsed->scheme.len)));
      success &= CanonicalizePort(spec, parsed.port, default_port, output,
                                  &new_parsed->port);
    }
  } else {
    success = false;
  }

  if (parsed.path.is_valid()) {
    success &= CanonicalizePath(spec, parsed.path, output, &new_parsed->path);
  } else if (have_authority || parsed.query.is_valid() ||
             parsed.ref.is_valid()) {
    new_parsed->path = Component(static_cast<int>(output->size()), 1);
    output->push_back('/');
  }
  CanonicalizeQuery(spec, parsed.query, output, &new_parsed->query);
  CanonicalizeRef(spec, parsed.ref, output, &new_parsed->ref);
  new_parsed->potentially_dangling_markup = parsed.potentially_dangling_markup;
  return success;
}

bool CanonicalizeFileURL(const char* spec,
                         const Parsed& parsed,
                         std::string* output,
                         Parsed* new_parsed) {
  *new_parsed = Parsed();
  // The scheme is "file" whatever its case in the input.
  new_parsed->scheme = Component(static_cast<int>(output->size()), 4);
  output->append("file://");
  bool success = CanonicalizeHost(spec, parsed.host, output, &new_parsed->host);
  if (!new_parsed->host.is_valid())
    new_parsed->host = Component(static_cast<int>(output->size()), 0);
  if (parsed.path.is_nonempty()) {
    success &= CanonicalizePath(spec, parsed.path, output, &new_parsed->path);
  } else {
    new_parsed->path = Component(static_cast<int>(output->size()), 1);
    output->push_back('/');
  }
  CanonicalizeQuery(spec, parsed.query, output, &new_parsed->query);
  CanonicalizeRef(spec, parsed.ref, output, &new_parsed->ref);
  new_parsed->potentially_dangling_markup = parsed.potentially_dangling_markup;
  return success;
}

bool CanonicalizePathURL(const char* spec,
                         const Parsed& parsed,
                         std::string* output,
                         Parsed* new_parsed) {
  *new_parsed = Parsed();
  const bool success =
      CanonicalizeScheme(spec, parsed.scheme, output, &new_parsed->scheme);
  if (parsed.path.is_valid()) {
    const int begin = static_cast<int>(output->size());
    // The path is opaque text: case, spaces, slashes and dot segments stay as they are, and no
    // leading slash is added. Controls and non-ASCII are escaped, and ill-formed UTF-8 does not
    // cause a failure.
    AppendEscapedComponent(spec, parsed.path.begin, parsed.path.end(),
                           [](unsigned char c) { return c < 0x20; }, output);
    new_parsed->path = MakeRange(begin, static_cast<int>(output->size()));
  }
  CanonicalizeQuery(spec, parsed.query, output, &new_parsed->query);
  CanonicalizeRef(spec, parsed.ref, output, &new_parsed->ref);
  new_parsed->potentially_dangling_markup = parsed.potentially_dangling_markup;
  return success;
}

}  // namespace url
