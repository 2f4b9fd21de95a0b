// Copyright The Vorn Authors.

#include "components/url_formatter/url_formatter.h"

#include <utility>

#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversions.h"
#include "url/gurl.h"
#include "url/third_party/mozilla/url_parse.h"
#include "url/url_constants.h"

namespace url_formatter {

namespace {

using Adjustment = base::OffsetAdjuster::Adjustment;
using Adjustments = base::OffsetAdjuster::Adjustments;

// This component cannot depend on the content layer's constants.
constexpr char kChromeUIScheme[] = "chrome";
constexpr char kViewSource[] = "view-source";
constexpr char kViewSourcePrefix[] = "view-source:";
constexpr char kViewSourceTwice[] = "view-source:view-source:";
constexpr char kWww[] = "www.";

// Moves every valid component after the scheme by |delta|.
void AdjustAllComponentsButScheme(int delta, url::Parsed* parsed) {
  for (url::Component* component : {&parsed->username, &parsed->password, &parsed->host,
                                    &parsed->port, &parsed->path, &parsed->query, &parsed->ref}) {
    if (component->is_valid())
      component->begin += delta;
  }
}

// Appends the component of |spec| after running it through |transform|,
// recording the component's place in |output| and the transform's
// adjustments in spec offsets.
template <typename Transform>
void AppendFormattedComponent(const std::string& spec,
                              const url::Component& original,
                              Transform transform,
                              std::u16string* output,
                              url::Component* output_component,
                              Adjustments* adjustments) {
  if (!original.is_valid()) {
    output_component->reset();
    return;
  }
  const size_t output_begin = output->size();
  const std::string_view text = std::string_view(spec).substr(static_cast<size_t>(original.begin),
                                                              static_cast<size_t>(original.len));
  Adjustments component_adjustments;
  output->append(transform(text, &component_adjustments));
  for (Adjustment& adjustment : component_adjustments) {
    adjustment.original_offset += static_cast<size_t>(original.begin);
    adjustments->push_back(adjustment);
  }
  *output_component = url::Component(static_cast<int>(output_begin),
                                     static_cast<int>(output->size() - output_begin));
}

std::u16string FormatViewSourceUrl(const GURL& url,
                                   FormatUrlTypes format_types,
                                   base::UnescapeRule::Type unescape_rules,
                                   url::Parsed* new_parsed,
                                   size_t* prefix_end,
                                   Adjustments* adjustments) {
  const size_t kPrefixLength = sizeof(kViewSourcePrefix) - 1;
  // The URL inside view-source: is shown whole: nothing is elided from it.
  format_types &= ~(kFormatUrlOmitHTTPS | kFormatUrlOmitTrivialSubdomains |
                    kFormatUrlTrimAfterHost | kFormatUrlOmitFileScheme);
  const GURL inner(url.possibly_invalid_spec().substr(kPrefixLength));
  std::u16string result = base::ASCIIToUTF16(kViewSourcePrefix) +
                          FormatUrlWithAdjustments(inner, format_types, unescape_rules, new_parsed,
                                                   prefix_end, adjustments);
  for (Adjustment& adjustment : *adjustments)
    adjustment.original_offset += kPrefixLength;
  // "view-source:scheme" counts as the scheme of the display text.
  if (new_parsed->scheme.is_nonempty()) {
    new_parsed->scheme.len += static_cast<int>(kPrefixLength);
  } else {
    new_parsed->scheme = url::Component(0, static_cast<int>(kPrefixLength) - 1);
  }
  AdjustAllComponentsButScheme(static_cast<int>(kPrefixLength), new_parsed);
  if (prefix_end)
    *prefix_end += kPrefixLength;
  return result;
}

// Removes "scheme://" (or "mailto:") from the front of the display text.
void StripSchemeFromDisplay(size_t scheme_length,
                            std::u16string* url_string,
                            url::Parsed* new_parsed,
                            size_t* prefix_end,
                            Adjustments* adjustments) {
  url_string->erase(0, scheme_length);
  adjustments->insert(adjustments->begin(), Adjustment(0, scheme_length, 0));
  if (prefix_end)
    *prefix_end -= scheme_length;
  new_parsed->scheme.reset();
  AdjustAllComponentsButScheme(-static_cast<int>(scheme_length), new_parsed);
}

}  // namespace

std::u16string FormatUrlWithAdjustments(const GURL& url,
                                        FormatUrlTypes format_types,
                                        base::UnescapeRule::Type unescape_rules,
                                        url::Parsed* new_parsed,
                                        size_t* prefix_end,
                                        Adjustments* adjustments) {
  // Vorn: chrome pages are shown as their vorn alias; offsets map through both steps.
  if (url.SchemeIs(kChromeUIScheme)) {
    GURL::Replacements replacements;
    replacements.SetScheme("vorn", url::Component(0, 4));
    const GURL vorn_url = url.ReplaceComponents(replacements);
    if (vorn_url.is_valid()) {
      Adjustments display_adjustments;
      std::u16string display = FormatUrlWithAdjustments(
          vorn_url, format_types, unescape_rules, new_parsed, prefix_end, &display_adjustments);
      base::OffsetAdjuster::MergeSequentialAdjustments({Adjustment(0, 6, 4)}, &display_adjustments);
      *adjustments = std::move(display_adjustments);
      return display;
    }
  }

  adjustments->clear();
  url::Parsed parsed_temp;
  if (!new_parsed)
    new_parsed = &parsed_temp;
  else
    *new_parsed = url::Parsed();

  if (url.SchemeIs(kViewSource) && !base::StartsWith(url.possibly_invalid_spec(), kViewSourceTwice,
                                                     base::CompareCase::INSENSITIVE_ASCII)) {
    return FormatViewSourceUrl(url, format_types, unescape_rules, new_parsed, prefix_end,
                               adjustments);
  }

  // Valid or not, the spec is what there is to show.
  const std::string& spec = url.possibly_invalid_spec();
  const url::Parsed& parsed = url.parsed_for_possibly_invalid_spec();

  // Scheme and separators are ASCII.
  const size_t scheme_size =
      static_cast<size_t>(parsed.CountCharactersBefore(url::Parsed::USERNAME, true));
  std::u16string url_string = base::ASCIIToUTF16(spec.substr(0, scheme_size));
  new_parsed->scheme = parsed.scheme;

  const auto unescape = [unescape_rules](std::string_view text,
                                         Adjustments* component_adjustments) {
    return base::UnescapeAndDecodeUTF8URLComponentWithAdjustments(text, unescape_rules,
                                                                  component_adjustments);
  };

  if ((format_types & kFormatUrlOmitUsernamePassword) || (format_types & kFormatUrlTrimAfterHost)) {
    new_parsed->username.reset();
    new_parsed->password.reset();
    if (parsed.username.is_nonempty() && parsed.password.is_nonempty()) {
      // The ':' between them and the '@' after them go too.
      adjustments->push_back(
          Adjustment(static_cast<size_t>(parsed.username.begin),
                     static_cast<size_t>(parsed.username.len + parsed.password.len + 2), 0));
    } else if (parsed.username.is_nonempty() || parsed.password.is_nonempty()) {
      const url::Component& present =
          parsed.username.is_nonempty() ? parsed.username : parsed.password;
      adjustments->push_back(
          Adjustment(static_cast<size_t>(present.begin), static_cast<size_t>(present.len + 1), 0));
    }
  } else {
    AppendFormattedComponent(spec, parsed.username, unescape, &url_string, &new_parsed->username,
                             adjustments);
    if (parsed.password.is_valid())
      url_string.push_back(':');
    AppendFormattedComponent(spec, parsed.password, unescape, &url_string, &new_parsed->password,
                             adjustments);
    if (parsed.username.is_valid() || parsed.password.is_valid())
      url_string.push_back('@');
  }
  if (prefix_end)
    *prefix_end = url_string.size();

  const bool trim_trivial_subdomains = format_types & kFormatUrlOmitTrivialSubdomains;
  AppendFormattedComponent(
      spec, parsed.host,
      [trim_trivial_subdomains](std::string_view host, Adjustments* host_adjustments) {
        if (trim_trivial_subdomains &&
            base::StartsWith(host, kWww, base::CompareCase::INSENSITIVE_ASCII) &&
            host.size() > sizeof(kWww) - 1) {
          host_adjustments->push_back(Adjustment(0, sizeof(kWww) - 1, 0));
          host.remove_prefix(sizeof(kWww) - 1);
        }
        return IDNToUnicode(host);
      },
      &url_string, &new_parsed->host, adjustments);

  if (parsed.port.is_nonempty()) {
    url_string.push_back(':');
    new_parsed->port.begin = static_cast<int>(url_string.size());
    url_string.append(base::ASCIIToUTF16(
        spec.substr(static_cast<size_t>(parsed.port.begin), static_cast<size_t>(parsed.port.len))));
    new_parsed->port.len = static_cast<int>(url_string.size()) - new_parsed->port.begin;
  } else {
    new_parsed->port.reset();
  }

  if (format_types & kFormatUrlTrimAfterHost) {
    // Path, query and fragment all go, with their delimiters.
    const int path_start = parsed.CountCharactersBefore(url::Parsed::PATH, true);
    if (static_cast<size_t>(path_start) < spec.size()) {
      adjustments->push_back(Adjustment(static_cast<size_t>(path_start),
                                        spec.size() - static_cast<size_t>(path_start), 0));
    }
    new_parsed->path.reset();
    new_parsed->query.reset();
    new_parsed->ref.reset();
  } else {
    if ((format_types & kFormatUrlOmitTrailingSlashOnBareHostname) && CanStripTrailingSlash(url)) {
      if (parsed.path.is_nonempty()) {
        adjustments->push_back(Adjustment(static_cast<size_t>(parsed.path.begin),
                                          static_cast<size_t>(parsed.path.len), 0));
      }
      new_parsed->path.reset();
    } else {
      AppendFormattedComponent(spec, parsed.path, unescape, &url_string, &new_parsed->path,
                               adjustments);
    }
    if (parsed.query.is_valid())
      url_string.push_back('?');
    AppendFormattedComponent(spec, parsed.query, unescape, &url_string, &new_parsed->query,
                             adjustments);
    if (parsed.ref.is_valid())
      url_string.push_back('#');
    AppendFormattedComponent(spec, parsed.ref, unescape, &url_string, &new_parsed->ref,
                             adjustments);
  }

  // Scheme removal comes last, so the components above are laid out first.
  const std::string_view host = url.host_piece();
  // An "ftp." host without "http://" would read back as an ftp URL.
  const bool omit_http = (format_types & kFormatUrlOmitHTTP) && url.SchemeIs(url::kHttpScheme) &&
                         !base::StartsWith(host, "ftp.");
  const bool omit_https = (format_types & kFormatUrlOmitHTTPS) && url.SchemeIs(url::kHttpsScheme);
  const bool omit_file = (format_types & kFormatUrlOmitFileScheme) && url.SchemeIsFile();
  if (omit_http || omit_https || omit_file) {
    // The whole "scheme://", not just what an invalid spec such as "http:"
    // has of it: stripping more than the text holds breaks the prefix end.
    const std::string scheme_prefix =
        spec.substr(0, static_cast<size_t>(parsed.scheme.len)) + url::kStandardSchemeSeparator;
    if (base::StartsWith(url_string, base::ASCIIToUTF16(scheme_prefix))) {
      StripSchemeFromDisplay(scheme_prefix.size(), &url_string, new_parsed, prefix_end,
                             adjustments);
    }
  } else if ((format_types & kFormatUrlOmitMailToScheme) && url.SchemeIs(url::kMailToScheme)) {
    StripSchemeFromDisplay(static_cast<size_t>(parsed.scheme.len) + 1, &url_string, new_parsed,
                           prefix_end, adjustments);
  }
  return url_string;
}

std::u16string FormatUrlWithOffsets(const GURL& url,
                                    FormatUrlTypes format_types,
                                    base::UnescapeRule::Type unescape_rules,
                                    url::Parsed* new_parsed,
                                    size_t* prefix_end,
                                    std::vector<size_t>* offsets_for_adjustment) {
  Adjustments adjustments;
  std::u16string result = FormatUrlWithAdjustments(url, format_types, unescape_rules, new_parsed,
                                                   prefix_end, &adjustments);
  if (offsets_for_adjustment) {
    base::OffsetAdjuster::AdjustOffsets(adjustments, offsets_for_adjustment, result.size());
  }
  return result;
}

std::u16string FormatUrl(const GURL& url,
                         FormatUrlTypes format_types,
                         base::UnescapeRule::Type unescape_rules,
                         url::Parsed* new_parsed,
                         size_t* prefix_end,
                         size_t* offset_for_adjustment) {
  std::vector<size_t> offsets;
  if (offset_for_adjustment)
    offsets.push_back(*offset_for_adjustment);
  std::u16string result =
      FormatUrlWithOffsets(url, format_types, unescape_rules, new_parsed, prefix_end, &offsets);
  if (offset_for_adjustment)
    *offset_for_adjustment = offsets[0];
  return result;
}

std::u16string FormatUrl(const GURL& url) {
  return FormatUrl(url, kFormatUrlOmitDefaults, base::UnescapeRule::SPACES, nullptr, nullptr,
                   nullptr);
}

bool CanStripTrailingSlash(const GURL& url) {
  return url.IsStandard() && !url.SchemeIsFile() && !url.SchemeIsFileSystem() && !url.has_query() &&
         !url.has_ref() && url.path_piece() == "/";
}

std::u16string IDNToUnicode(std::string_view host) {
  return base::UTF8ToUTF16(host);
}

std::u16string StripWWW(const std::u16string& text) {
  const std::u16string www = u"www.";
  return base::StartsWith(text, www) ? text.substr(www.size()) : text;
}

}  // namespace url_formatter
