// Copyright The Vorn Authors.
// The URL formatter on arbitrary URLs, with every combination of format
// options and unescape rules.

#include <stddef.h>
#include <stdint.h>

#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "base/strings/escape.h"
#include "components/url_formatter/fuzz/url_fuzzer_support.h"
#include "components/url_formatter/url_formatter.h"
#include "url/gurl.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  url_formatter::fuzz::RegisterBrowserSchemes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider provider(data, size);
  const auto format_types = provider.ConsumeIntegral<url_formatter::FormatUrlTypes>();
  const auto unescape_rules = provider.ConsumeIntegral<base::UnescapeRule::Type>();
  const GURL url(provider.ConsumeRemainingBytesAsString());
  url_formatter::fuzz::FormatAndCheck(url, format_types, unescape_rules);
  return 0;
}
