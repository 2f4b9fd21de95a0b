// Copyright The Vorn Authors.
// Turning URLs into the text shown to the user.

#ifndef COMPONENTS_URL_FORMATTER_URL_FORMATTER_H_
#define COMPONENTS_URL_FORMATTER_URL_FORMATTER_H_

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/strings/escape.h"
#include "base/strings/utf_offset_string_conversions.h"

class GURL;

namespace url {
struct Parsed;
}

namespace url_formatter {

using FormatUrlType = uint32_t;
using FormatUrlTypes = uint32_t;

inline constexpr FormatUrlType kFormatUrlOmitNothing = 0;
// Drops "user:password@", which could pass for a host.
inline constexpr FormatUrlType kFormatUrlOmitUsernamePassword = 1 << 0;
inline constexpr FormatUrlType kFormatUrlOmitHTTP = 1 << 1;
// Drops the '/' after a host that has no path, query or fragment.
inline constexpr FormatUrlType kFormatUrlOmitTrailingSlashOnBareHostname =
    1 << 2;
inline constexpr FormatUrlType kFormatUrlOmitHTTPS = 1 << 3;
// Drops a leading "www.".
inline constexpr FormatUrlType kFormatUrlOmitTrivialSubdomains = 1 << 5;
// Drops everything after the host (and port).
inline constexpr FormatUrlType kFormatUrlTrimAfterHost = 1 << 6;
inline constexpr FormatUrlType kFormatUrlOmitFileScheme = 1 << 7;
inline constexpr FormatUrlType kFormatUrlOmitMailToScheme = 1 << 8;
inline constexpr FormatUrlType kFormatUrlOmitDefaults =
    kFormatUrlOmitUsernamePassword | kFormatUrlOmitHTTP |
    kFormatUrlOmitTrailingSlashOnBareHostname;

// Formats |url| for display. |new_parsed| (may be null) receives the
// components of the display text, |prefix_end| (may be null) the end of the
// scheme and user information in it, and |adjustments| (required) how
// offsets in the spec map to offsets in the display text. Path, query and
// fragment are unescaped by |unescape_rules| and decoded as UTF-8.
std::u16string FormatUrlWithAdjustments(
    const GURL& url,
    FormatUrlTypes format_types,
    base::UnescapeRule::Type unescape_rules,
    url::Parsed* new_parsed,
    size_t* prefix_end,
    base::OffsetAdjuster::Adjustments* adjustments);

// As above, adjusting each offset of the spec in |offsets_for_adjustment|
// (npos for an offset that falls inside a changed stretch).
std::u16string FormatUrlWithOffsets(
    const GURL& url,
    FormatUrlTypes format_types,
    base::UnescapeRule::Type unescape_rules,
    url::Parsed* new_parsed,
    size_t* prefix_end,
    std::vector<size_t>* offsets_for_adjustment);

// As above with one offset (may be null).
std::u16string FormatUrl(const GURL& url,
                         FormatUrlTypes format_types,
                         base::UnescapeRule::Type unescape_rules,
                         url::Parsed* new_parsed,
                         size_t* prefix_end,
                         size_t* offset_for_adjustment);

// The common display form: kFormatUrlOmitDefaults, unescaping spaces.
std::u16string FormatUrl(const GURL& url);

// Whether the only path is "/" and there is no query or fragment, on a
// standard URL other than file:.
bool CanStripTrailingSlash(const GURL& url);

// The host as shown. Internationalised names are not decoded by this
// stand-in: the ASCII (punycode) form is shown.
std::u16string IDNToUnicode(std::string_view host);

// |text| without a leading "www.".
std::u16string StripWWW(const std::u16string& text);

}  // namespace url_formatter

#endif  // COMPONENTS_URL_FORMATTER_URL_FORMATTER_H_
