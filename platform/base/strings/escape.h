// Copyright The Vorn Authors.
// Percent-escaping and unescaping of URL components.

#ifndef BASE_STRINGS_ESCAPE_H_
#define BASE_STRINGS_ESCAPE_H_

#include <stdint.h>

#include <string>
#include <string_view>

#include "base/strings/utf_offset_string_conversions.h"

namespace base {

// Escapes everything but ASCII letters, digits and "-_.!~*'()"; a space
// becomes '+' when |use_plus|, else "%20".
std::string EscapeQueryParamValue(std::string_view text, bool use_plus);
// Escapes what may not stand in a URL path (controls, space, '"', '#', '%',
// ';', '<', '>', '?', '[', '\', ']', '^', '`', '{', '|', '}', non-ASCII).
std::string EscapePath(std::string_view path);
// Escapes everything but the RFC 3986 unreserved characters.
std::string EscapeAllExceptUnreserved(std::string_view text);

class UnescapeRule {
 public:
  using Type = uint32_t;
  enum : Type {
    // Nothing is unescaped.
    NONE = 0,
    // Ordinary unescaping: every escape that does not change what the URL
    // means or how it reads. Any other flag implies this one.
    NORMAL = 1 << 0,
    // Also "%20" to a space.
    SPACES = 1 << 1,
    // Also "%2F" and "%5C" to '/' and '\'.
    PATH_SEPARATORS = 1 << 2,
    // Also the characters that delimit URL parts ('#', '%', '&', '+', ',',
    // ':', ';', '=', '?'). The result no longer reads back as the same URL.
    URL_SPECIAL_CHARS_EXCEPT_PATH_SEPARATORS = 1 << 3,
    // A literal '+' becomes a space (form-encoded query values).
    REPLACE_PLUS_WITH_SPACE = 1 << 4,
  };
};

// Unescapes |escaped_text| by |rules|. Control characters, escapes that do
// not form valid UTF-8 and characters used for spoofing (bidirectional
// controls, invisible fillers, lock-like symbols) always stay escaped.
std::string UnescapeURLComponent(std::string_view escaped_text,
                                 UnescapeRule::Type rules);

// Unescapes by |rules| and decodes the result as UTF-8; when that is not
// well-formed the text is decoded as it was given. |adjustments| (may be
// null) receives how offsets in |text| map to the result.
std::u16string UnescapeAndDecodeUTF8URLComponentWithAdjustments(
    std::string_view text,
    UnescapeRule::Type rules,
    OffsetAdjuster::Adjustments* adjustments);

}  // namespace base

#endif  // BASE_STRINGS_ESCAPE_H_
