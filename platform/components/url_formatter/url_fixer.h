// Copyright The Vorn Authors.
// Turning text typed by the user into the URL it most likely means.

#ifndef COMPONENTS_URL_FORMATTER_URL_FIXER_H_
#define COMPONENTS_URL_FORMATTER_URL_FIXER_H_

#include <string>

class GURL;

namespace url {
struct Parsed;
}

namespace url_formatter {

// The host given to an internal-page URL typed without one.
inline constexpr char kChromeUIDefaultHost[] = "version";

// Splits |text| into components and returns its scheme in lower case. Text
// without a valid scheme gets "http" (or "ftp" for "ftp." hosts) and its
// components as if that scheme were typed; the scheme component then stays
// absent. Offsets in |parts| refer to |text| (whose first ';' may be read as
// the scheme's ':').
std::string SegmentURL(const std::string& text, url::Parsed* parts);

// The URL that |text| stands for: trimmed, segmented and rebuilt. A
// |desired_tld| (such as "com") is added to a bare host name. The result may
// be invalid; empty text gives an empty URL.
GURL FixupURL(const std::string& text, const std::string& desired_tld);

}  // namespace url_formatter

#endif  // COMPONENTS_URL_FORMATTER_URL_FIXER_H_
