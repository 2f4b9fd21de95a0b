// Copyright The Vorn Authors.
// What the URL fuzzers share: the browser's scheme registration, and the
// checks every formatted display text must pass.

#ifndef COMPONENTS_URL_FORMATTER_FUZZ_URL_FUZZER_SUPPORT_H_
#define COMPONENTS_URL_FORMATTER_FUZZ_URL_FUZZER_SUPPORT_H_

#include <stddef.h>

#include <string>
#include <vector>

#include "base/check.h"
#include "base/no_destructor.h"
#include "base/strings/escape.h"
#include "base/strings/utf_offset_string_conversions.h"
#include "chrome/common/chrome_content_client.h"
#include "components/url_formatter/url_formatter.h"
#include "content/common/url_schemes.h"
#include "content/public/common/content_client.h"
#include "url/gurl.h"
#include "url/third_party/mozilla/url_parse.h"

namespace url_formatter {
namespace fuzz {

// The start-up of the browser process: the chrome layer's schemes, "vorn"
// among them, registered as standard schemes.
inline void RegisterBrowserSchemes() {
  static base::NoDestructor<ChromeContentClient> client;
  content::SetContentClient(client.get());
  content::RegisterContentSchemes();
}

inline void CheckComponentInside(const url::Component& component, size_t length) {
  if (!component.is_valid())
    return;
  CHECK_GE(component.begin, 0);
  CHECK_GE(component.len, 0);
  CHECK_LE(static_cast<size_t>(component.begin) + static_cast<size_t>(component.len), length);
}

// Formats |url| and checks what callers rely on: the components, the prefix
// end and every adjusted offset of the spec lie inside the display text, and
// adjusted offsets keep their order.
inline std::u16string FormatAndCheck(const GURL& url,
                                     FormatUrlTypes format_types,
                                     base::UnescapeRule::Type unescape_rules) {
  url::Parsed parsed;
  size_t prefix_end = 0;
  base::OffsetAdjuster::Adjustments adjustments;
  const std::u16string display = FormatUrlWithAdjustments(
      url, format_types, unescape_rules, &parsed, &prefix_end, &adjustments);
  CHECK_LE(prefix_end, display.size());
  for (const url::Component* component :
       {&parsed.scheme, &parsed.username, &parsed.password, &parsed.host, &parsed.port,
        &parsed.path, &parsed.query, &parsed.ref}) {
    CheckComponentInside(*component, display.size());
  }

  const std::string& spec = url.possibly_invalid_spec();
  std::vector<size_t> offsets;
  for (size_t i = 0; i <= spec.size(); ++i)
    offsets.push_back(i);
  base::OffsetAdjuster::AdjustOffsets(adjustments, &offsets);
  size_t last = 0;
  for (size_t offset : offsets) {
    if (offset == std::u16string::npos)
      continue;
    CHECK_LE(offset, display.size());
    CHECK_GE(offset, last);
    last = offset;
  }
  return display;
}

}  // namespace fuzz
}  // namespace url_formatter

#endif  // COMPONENTS_URL_FORMATTER_FUZZ_URL_FUZZER_SUPPORT_H_
