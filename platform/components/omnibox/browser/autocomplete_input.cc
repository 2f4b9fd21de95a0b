// Copyright The Vorn Authors.

#include "components/omnibox/browser/autocomplete_input.h"

#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversions.h"
#include "components/omnibox/browser/autocomplete_scheme_classifier.h"
#include "components/url_formatter/url_fixer.h"
#include "url/gurl.h"
#include "url/third_party/mozilla/url_parse.h"
#include "url/url_constants.h"

// static
metrics::OmniboxInputType AutocompleteInput::Parse(
    const std::u16string& text,
    const std::string& desired_tld,
    const AutocompleteSchemeClassifier& scheme_classifier,
    url::Parsed* parts,
    std::u16string* scheme,
    GURL* canonicalized_url) {
  // Locals take the place of null outputs, because the decisions below read the segmentation and
  // the URL even when the caller wants neither.
  url::Parsed local_parts;
  if (!parts)
    parts = &local_parts;
  GURL local_url;
  if (!canonicalized_url)
    canonicalized_url = &local_url;
  *parts = url::Parsed();
  *canonicalized_url = GURL();
  if (scheme)
    scheme->clear();

  const std::u16string trimmed(base::TrimWhitespace(text, base::TRIM_ALL));
  if (trimmed.empty())
    return metrics::OmniboxInputType::EMPTY;
  // A leading '?' asks for a search.
  if (trimmed[0] == '?')
    return metrics::OmniboxInputType::QUERY;

  // The segmentation describes this trimmed UTF-8 text, so its offsets can differ from positions
  // in |text|.
  const std::string utf8 = base::UTF16ToUTF8(trimmed);
  const std::string parsed_scheme = url_formatter::SegmentURL(utf8, parts);
  if (scheme)
    *scheme = base::UTF8ToUTF16(parsed_scheme);
  *canonicalized_url = url_formatter::FixupURL(utf8, desired_tld);

  // The returned scheme may be one that was merely assumed, such as http for a bare host; a
  // non-empty scheme part shows that it was typed.
  const bool typed_scheme = parts->scheme.is_nonempty();
  const bool web_scheme = parsed_scheme == url::kHttpScheme ||
                          parsed_scheme == url::kHttpsScheme;
  if (typed_scheme && !web_scheme) {
    const metrics::OmniboxInputType type =
        scheme_classifier.GetInputTypeForScheme(parsed_scheme);
    // EMPTY means no opinion, and the general rules below then decide.
    if (type != metrics::OmniboxInputType::EMPTY)
      return type;
  }

  if (!canonicalized_url->is_valid())
    return metrics::OmniboxInputType::QUERY;
  // A file scheme counts even when it was not typed, while http and https must have been.
  if (parsed_scheme == url::kFileScheme || (typed_scheme && web_scheme))
    return metrics::OmniboxInputType::URL;

  // No scheme typed: a host that looks like one makes it a URL, white space
  // a search, anything else could be either.
  if (trimmed.find(u' ') != std::u16string::npos)
    return metrics::OmniboxInputType::QUERY;
  // With no scheme or port typed, "example.com" is a URL through its inner dot and "word" stays
  // UNKNOWN. The address test is needed for IPv6 hosts such as [::1], which have no dot. Finding a
  // dot first also ensures that back() and front() never see an empty host.
  const std::string_view host = canonicalized_url->host_piece();
  if (parts->port.is_nonempty() || canonicalized_url->HostIsIPAddress() ||
      host == "localhost" ||
      (host.find('.') != std::string_view::npos && host.back() != '.' &&
       host.front() != '.')) {
    return metrics::OmniboxInputType::URL;
  }
  return metrics::OmniboxInputType::UNKNOWN;
}
