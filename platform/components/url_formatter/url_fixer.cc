// Copyright The Vorn Authors.

#include "components/url_formatter/url_fixer.h"

#include <stdlib.h>

#include <string_view>

#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversions.h"
#include "components/url_formatter/url_formatter.h"
#include "url/gurl.h"
#include "url/third_party/mozilla/url_parse.h"
#include "url/url_canon.h"
#include "url/url_constants.h"
#include "url/url_util.h"

namespace url_formatter {

namespace {

// This component cannot depend on the content layer's constants.
constexpr char kChromeUIScheme[] = "chrome";
constexpr char kDevToolsScheme[] = "devtools";
constexpr char kViewSourceScheme[] = "view-source";
constexpr char kViewSourceTwice[] = "view-source:view-source:";

// Deeper nesting (view-source inside view-source ...) yields an empty URL.
constexpr int kMaxFixupNestingLevel = 16;

std::string TrimWhitespaceUTF8(const std::string& text) {
  if (base::IsStringASCII(text))
    return std::string(base::TrimWhitespaceASCII(text, base::TRIM_ALL));
  std::u16string trimmed;
  base::TrimWhitespace(base::UTF8ToUTF16(text), base::TRIM_ALL, &trimmed);
  return base::UTF16ToUTF8(trimmed);
}

// Whether the text right after the scheme's colon is all digits up to the
// end, a slash or '@': then "scheme" was a host and the digits its port
// ("localhost:8080").
bool HasPort(const std::string& text, const url::Component& scheme) {
  const size_t port_start = static_cast<size_t>(scheme.end()) + 1;
  size_t port_end = port_start;
  while (port_end < text.size() && !url::IsAuthorityTerminator(text[port_end]) &&
         text[port_end] != '@') {
    ++port_end;
  }
  if (port_end == port_start)
    return false;
  for (size_t i = port_start; i < port_end; ++i) {
    if (!base::IsAsciiDigit(text[i]))
      return false;
  }
  return true;
}

// Finds a scheme that the user plausibly meant as one.
bool GetValidScheme(const std::string& text,
                    url::Component* scheme_component,
                    std::string* canon_scheme) {
  canon_scheme->clear();
  if (!url::ExtractScheme(text.data(), static_cast<int>(text.size()), scheme_component)) {
    return false;
  }
  url::Component canon_component;
  const bool valid =
      url::CanonicalizeScheme(text.data(), *scheme_component, canon_scheme, &canon_component);
  canon_scheme->resize(static_cast<size_t>(canon_component.len));  // Drop ':'.
  // "www.example.com:/" has no scheme: schemes with a dot are not taken, and
  // "www:123/" is a host and a port.
  if (!valid || canon_scheme->find('.') != std::string::npos || HasPort(text, *scheme_component)) {
    canon_scheme->clear();
    return false;
  }
  return true;
}

bool IsStandardScheme(const std::string& scheme) {
  return url::IsStandardScheme(scheme);
}

void OffsetComponent(int offset, url::Component* part) {
  if (part->is_valid()) {
    part->begin += offset;
    if (part->begin < 0)
      part->reset();
  }
}

std::string SegmentURLInternal(std::string* text, url::Parsed* parts) {
  *parts = url::Parsed();
  const std::string trimmed = TrimWhitespaceUTF8(*text);
  if (trimmed.empty())
    return std::string();

  // A path is a file.
  if (trimmed[0] == '/' || trimmed[0] == '~')
    return url::kFileScheme;

  std::string scheme;
  if (!GetValidScheme(*text, &parts->scheme, &scheme)) {
    parts->scheme.reset();
    // "chrome;settings": the first ';' (not at the start) may stand for ':'
    // when that yields a scheme that takes a host.
    const size_t semicolon = text->find(';');
    if (semicolon != 0 && semicolon != std::string::npos) {
      (*text)[semicolon] = ':';
      if (GetValidScheme(*text, &parts->scheme, &scheme) &&
          (IsStandardScheme(scheme) || scheme == url::kAboutScheme || scheme == kChromeUIScheme ||
           scheme == url::kFileScheme)) {
        // Keep the colon.
      } else {
        (*text)[semicolon] = ';';
        parts->scheme.reset();
        scheme.clear();
      }
    }
    if (scheme.empty()) {
      parts->scheme.reset();
      scheme = base::StartsWith(*text, "ftp.", base::CompareCase::INSENSITIVE_ASCII)
                   ? url::kFtpScheme
                   : url::kHttpScheme;
    }
  }

  // Components are parsed for schemes whose layout is known.
  if (scheme != url::kAboutScheme && scheme != kChromeUIScheme && !IsStandardScheme(scheme)) {
    return scheme;
  }

  if (parts->scheme.is_valid()) {
    url::ParseStandardURL(text->data(), static_cast<int>(text->size()), parts);
    return scheme;
  }

  // No scheme was typed: parse as if the chosen one had been, then move the
  // components back onto |text|.
  size_t first_nonwhite = 0;
  while (first_nonwhite < text->size() &&
         base::IsUnicodeWhitespace(static_cast<unsigned char>((*text)[first_nonwhite]))) {
    ++first_nonwhite;
  }
  const std::string inserted = scheme + url::kStandardSchemeSeparator;
  std::string text_to_parse = text->substr(0, first_nonwhite);
  text_to_parse += inserted;
  text_to_parse += text->substr(first_nonwhite);
  url::ParseStandardURL(text_to_parse.data(), static_cast<int>(text_to_parse.size()), parts);
  const int offset = -static_cast<int>(inserted.size());
  for (url::Component* part : {&parts->scheme, &parts->username, &parts->password, &parts->host,
                               &parts->port, &parts->path, &parts->query, &parts->ref}) {
    OffsetComponent(offset, part);
  }
  return scheme;
}

std::string_view Part(const std::string& text, const url::Component& part) {
  return std::string_view(text).substr(static_cast<size_t>(part.begin),
                                       static_cast<size_t>(part.len));
}

// Whether the domain ends in a known top-level domain. The stand-in has no
// public-suffix list: every two-letter (country) label and the common
// generic ones count.
bool HasRegistry(const std::string& domain) {
  static constexpr std::string_view kGenericTLDs[] = {
      "aero", "app",  "arpa", "asia", "biz",  "blog",  "cat",  "cloud",  "com",  "coop",   "dev",
      "edu",  "gov",  "info", "int",  "jobs", "mil",   "mobi", "museum", "name", "net",    "online",
      "org",  "page", "pro",  "shop", "site", "store", "tech", "tel",    "top",  "travel", "xyz",
  };
  std::string_view name = domain;
  if (!name.empty() && name.back() == '.')
    name.remove_suffix(1);
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 >= name.size())
    return false;
  const std::string lowered = base::ToLowerASCII(name.substr(dot + 1));
  if (lowered.size() == 2)
    return base::IsAsciiAlpha(lowered[0]) && base::IsAsciiAlpha(lowered[1]);
  for (std::string_view tld : kGenericTLDs) {
    if (lowered == tld)
      return true;
  }
  return false;
}

void AddDesiredTLD(const std::string& desired_tld, std::string* domain) {
  if (desired_tld.empty() || domain->empty() || HasRegistry(*domain))
    return;
  if (!base::StartsWith(*domain, "www.", base::CompareCase::INSENSITIVE_ASCII))
    domain->insert(0, "www.");
  const bool trailing_dot = domain->back() == '.';
  if (!trailing_dot)
    domain->push_back('.');
  domain->append(desired_tld);
  if (trailing_dot)
    domain->push_back('.');
}

void FixupHost(const std::string& text,
               const url::Component& part,
               const std::string& desired_tld,
               std::string* url) {
  if (!part.is_valid())
    return;
  // Leading dots go and trailing ones shrink to one, unless the host is
  // nothing but dots (left alone: it is hopeless either way).
  std::string domain(Part(text, part));
  const size_t first_nondot = domain.find_first_not_of('.');
  if (first_nondot != std::string::npos) {
    domain.erase(0, first_nondot);
    const size_t keep = domain.find_last_not_of('.') + 2;
    if (keep < domain.size())
      domain.erase(keep);
  }
  AddDesiredTLD(desired_tld, &domain);
  url->append(domain);
}

void FixupPath(const std::string& text, const url::Component& part, std::string* url) {
  if (!part.is_valid() || part.len == 0) {
    url->push_back('/');
    return;
  }
  url->append(Part(text, part));
}

// A local path as a file URL.
GURL FilePathToFileURL(const std::string& path) {
  std::string escaped;
  for (char c : path) {
    switch (c) {
      case '%':
        escaped += "%25";
        break;
      case ';':
        escaped += "%3B";
        break;
      case '#':
        escaped += "%23";
        break;
      case '?':
        escaped += "%3F";
        break;
      case '\\':
        escaped += "%5C";
        break;
      case '\n':
        escaped += "%0A";
        break;
      case '\r':
        escaped += "%0D";
        break;
      case '\t':
        escaped += "%09";
        break;
      default:
        escaped.push_back(c);
    }
  }
  return GURL("file://" + escaped);
}

std::string FixupFilePath(const std::string& text) {
  std::string path = text;
  // "~" and "~/..." are the home folder.
  if (path[0] == '~' && (path.size() == 1 || path[1] == '/')) {
    const char* home = getenv("HOME");
    if (home && *home)
      path = std::string(home) + path.substr(1);
  }
  const GURL file_url = FilePathToFileURL(path);
  if (!file_url.is_valid())
    return text;
  return base::UTF16ToUTF8(FormatUrl(file_url, kFormatUrlOmitUsernamePassword,
                                     base::UnescapeRule::NORMAL, nullptr, nullptr, nullptr));
}

GURL FixupURLInternal(const std::string& text, const std::string& desired_tld, int nesting_level) {
  if (nesting_level > kMaxFixupNestingLevel)
    return GURL();

  std::string trimmed = TrimWhitespaceUTF8(text);
  if (trimmed.empty())
    return GURL();

  url::Parsed parts;
  const std::string scheme = SegmentURLInternal(&trimmed, &parts);

  // view-source: fixes up the URL inside and puts the prefix back.
  if (scheme == kViewSourceScheme &&
      !base::StartsWith(trimmed, kViewSourceTwice, base::CompareCase::INSENSITIVE_ASCII)) {
    const GURL inner = FixupURLInternal(trimmed.substr(static_cast<size_t>(parts.scheme.end()) + 1),
                                        desired_tld, nesting_level + 1);
    return GURL(std::string(kViewSourceScheme) + ":" + inner.possibly_invalid_spec());
  }

  if (scheme == url::kFileScheme)
    return GURL(parts.scheme.is_valid() ? trimmed : FixupFilePath(trimmed));

  if (scheme == url::kFileSystemScheme)
    return GURL(trimmed);

  // about:blank and about:srcdoc stay what they are.
  if (base::EqualsCaseInsensitiveASCII(scheme, url::kAboutScheme)) {
    const GURL about_url(base::ToLowerASCII(trimmed));
    if (about_url.IsAboutBlank() || about_url.IsAboutSrcdoc())
      return about_url;
  }

  const bool internal_page_scheme =
      scheme == url::kAboutScheme || scheme == kChromeUIScheme ||
      scheme == "vorn";  // Vorn: typed vorn input is rebuilt like chrome input.

  if (internal_page_scheme || scheme == kDevToolsScheme || IsStandardScheme(scheme)) {
    std::string url;
    // about: input becomes a chrome page.
    const bool as_chrome =
        scheme == url::kAboutScheme || scheme == "vorn";  // Vorn: vorn input becomes a chrome URL.
    url.append(as_chrome ? kChromeUIScheme : scheme);
    url.append(url::kStandardSchemeSeparator);

    if (parts.username.is_valid()) {
      url.append(Part(trimmed, parts.username));
      if (parts.password.is_valid()) {
        url.push_back(':');
        url.append(Part(trimmed, parts.password));
      }
      url.push_back('@');
    }
    FixupHost(trimmed, parts.host, desired_tld, &url);
    if (internal_page_scheme && !parts.host.is_valid())
      url.append(kChromeUIDefaultHost);
    if (parts.port.is_nonempty()) {
      url.push_back(':');
      url.append(Part(trimmed, parts.port));
    }
    FixupPath(trimmed, parts.path, &url);
    if (parts.query.is_valid()) {
      url.push_back('?');
      url.append(Part(trimmed, parts.query));
    }
    if (parts.ref.is_valid()) {
      url.push_back('#');
      url.append(Part(trimmed, parts.ref));
    }
    return GURL(url);
  }

  // Anything else is taken as typed, with a scheme put in front when it had
  // none of its own.
  if (!parts.scheme.is_valid())
    trimmed.insert(0, scheme + url::kStandardSchemeSeparator);
  return GURL(trimmed);
}

}  // namespace

std::string SegmentURL(const std::string& text, url::Parsed* parts) {
  std::string mutable_text(text);
  return SegmentURLInternal(&mutable_text, parts);
}

GURL FixupURL(const std::string& text, const std::string& desired_tld) {
  return FixupURLInternal(text, desired_tld, 0);
}

}  // namespace url_formatter
