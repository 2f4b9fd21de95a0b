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
#include "base/strings/utf_string_conversions.h"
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

inline bool IsInside(const url::Component& component, size_t length) {
  return !component.is_valid() ||
         (component.begin >= 0 && component.len >= 0 &&
          static_cast<size_t>(component.begin) + static_cast<size_t>(component.len) <= length);
}

// Formats |url| and checks what callers rely on: the components and the
// prefix end lie inside the display text, and every offset of the spec maps
// into it (or to npos) without changing order.
inline std::u16string FormatAndCheck(const GURL& url,
                                     FormatUrlTypes format_types,
                                     base::UnescapeRule::Type unescape_rules) {
  const std::string& spec = url.possibly_invalid_spec();
  std::vector<size_t> offsets;
  for (size_t i = 0; i <= spec.size(); ++i)
    offsets.push_back(i);
  url::Parsed parsed;
  size_t prefix_end = 0;
  const std::u16string display = FormatUrlWithOffsets(url, format_types, unescape_rules,
                                                      &parsed, &prefix_end, &offsets);
  const auto describe = [&] {
    return "spec \"" + spec + "\" (" + (url.is_valid() ? "valid" : "invalid") +
           ") display \"" + base::UTF16ToUTF8(display) + "\"";
  };
  CHECK_LE(prefix_end, display.size()) << describe();
  for (const url::Component* component :
       {&parsed.scheme, &parsed.username, &parsed.password, &parsed.host, &parsed.port,
        &parsed.path, &parsed.query, &parsed.ref}) {
    CHECK(IsInside(*component, display.size())) << describe();
  }
  size_t last = 0;
  for (size_t offset : offsets) {
    if (offset == std::u16string::npos)
      continue;
    CHECK_LE(offset, display.size());
    CHECK_GE(offset, last) << describe();
    last = offset;
  }
  return display;
}

}  // namespace fuzz
}  // namespace url_formatter

#endif  // COMPONENTS_URL_FORMATTER_FUZZ_URL_FUZZER_SUPPORT_H_
