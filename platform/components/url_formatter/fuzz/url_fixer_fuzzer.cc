// Copyright The Vorn Authors.
// The URL fixer on arbitrary typed text (with or without a desired top-level
// domain), the display of what it makes, and that display typed back in.

#include <stddef.h>
#include <stdint.h>

#include <string>

#include "base/strings/utf_string_conversions.h"
#include "components/url_formatter/fuzz/url_fuzzer_support.h"
#include "components/url_formatter/url_fixer.h"
#include "components/url_formatter/url_formatter.h"
#include "url/gurl.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  url_formatter::fuzz::RegisterBrowserSchemes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Ctrl+Enter in the omnibox asks for "com"; everything else for nothing.
  for (const char* desired_tld : {"", "com"}) {
    const GURL fixed = url_formatter::FixupURL(text, desired_tld);
    if (!fixed.is_valid())
      continue;
    const std::u16string display = url_formatter::fuzz::FormatAndCheck(
        fixed, url_formatter::kFormatUrlOmitDefaults, base::UnescapeRule::SPACES);
    url_formatter::FixupURL(base::UTF16ToUTF8(display), desired_tld);
  }
  return 0;
}
