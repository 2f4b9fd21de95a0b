// Copyright The Vorn Authors.

#include "url/gurl.h"

#include <ostream>
#include <utility>

#include "base/no_destructor.h"
#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversions.h"
#include "url/url_constants.h"
#include "url/url_util.h"

GURL::GURL() = default;
GURL::GURL(const GURL& other) = default;
// The source is left invalid with its component offsets reset, since they would otherwise index
// into a string that has been moved away.
GURL::GURL(GURL&& other) noexcept
    : spec_(std::move(other.spec_)),
      is_valid_(other.is_valid_),
      parsed_(other.parsed_) {
  other.is_valid_ = false;
  other.parsed_ = url::Parsed();
}
GURL& GURL::operator=(const GURL& other) = default;
GURL& GURL::operator=(GURL&& other) noexcept {
  spec_ = std::move(other.spec_);
  is_valid_ = other.is_valid_;
  parsed_ = other.parsed_;
  other.is_valid_ = false;
  other.parsed_ = url::Parsed();
  return *this;
}
GURL::~GURL() = default;

GURL::GURL(std::string_view url_string) {
  InitCanonical(url_string);
}

// Converts to UTF-8 first, so both string types go through the same canonicalisation.
GURL::GURL(std::u16string_view url_string) {
  InitCanonical(base::UTF16ToUTF8(url_string));
}

// Takes a spec that is already canonical and does not parse it again; the offsets in parsed must
// index into this very string. Resolve and ReplaceComponents build their results this way.
GURL::GURL(std::string canonical_spec, const url::Parsed& parsed, bool is_valid)
    : spec_(std::move(canonical_spec)), is_valid_(is_valid), parsed_(parsed) {}

// Fills spec_ and parsed_ together, so the offsets match the canonical text and not the input.
void GURL::InitCanonical(std::string_view input) {
  is_valid_ = url::Canonicalize(input.data(), static_cast<int>(input.size()),
                                true, &spec_, &parsed_);
}

// static
const GURL& GURL::EmptyGURL() {
  // One shared instance that is never destroyed, so references to it stay usable during process
  // exit.
  static const base::NoDestructor<GURL> empty;
  return *empty;
}

// An invalid URL with leftover text yields an empty string here, so callers can't mistake that
// text for a usable URL; possibly_invalid_spec exposes it.
const std::string& GURL::spec() const {
  if (is_valid_ || spec_.empty())
    return spec_;
  return base::EmptyString();
}

// Reads the argument as a reference relative to this URL: on a base path of /a/b, the reference c
// gives /a/c. An invalid base gives an empty, invalid URL.
GURL GURL::Resolve(std::string_view relative) const {
  if (!is_valid_)
    return GURL();
  std::string output;
  url::Parsed parsed;
  const bool valid = url::ResolveRelative(
      spec_.data(), static_cast<int>(spec_.size()), parsed_, relative.data(),
      static_cast<int>(relative.size()), &output, &parsed);
  return GURL(std::move(output), parsed, valid);
}

GURL GURL::Resolve(std::u16string_view relative) const {
  return Resolve(base::UTF16ToUTF8(relative));
}

// The result can be invalid even when this URL is valid, as the new components go through their
// own checks.
GURL GURL::ReplaceComponents(const Replacements& replacements) const {
  if (!is_valid_)
    return GURL();
  std::string output;
  url::Parsed parsed;
  const bool valid = url::ReplaceComponents(
      spec_.data(), static_cast<int>(spec_.size()), parsed_, replacements,
      &output, &parsed);
  return GURL(std::move(output), parsed, valid);
}

// Keeps the scheme, credentials, host and port; compare DeprecatedGetOriginAsURL, which drops the
// credentials too. Non-standard schemes give an empty URL.
GURL GURL::GetWithEmptyPath() const {
  if (!is_valid_ || !IsStandard())
    return GURL();
  Replacements replacements;
  replacements.SetPathStr("/");
  replacements.ClearQuery();
  replacements.ClearRef();
  return ReplaceComponents(replacements);
}

// Without a ref this is a plain copy, even of an invalid URL. An invalid URL that has a ref comes
// back empty, through ReplaceComponents.
GURL GURL::GetWithoutRef() const {
  if (!has_ref())
    return *this;
  Replacements replacements;
  replacements.ClearRef();
  return ReplaceComponents(replacements);
}

// File URLs are excluded although their scheme is standard, so they give an empty URL here but not
// in GetWithEmptyPath.
GURL GURL::DeprecatedGetOriginAsURL() const {
  if (!is_valid_ || !IsStandard() || SchemeIsFile())
    return GURL();
  Replacements replacements;
  replacements.ClearUsername();
  replacements.ClearPassword();
  replacements.SetPathStr("/");
  replacements.ClearQuery();
  replacements.ClearRef();
  return ReplaceComponents(replacements);
}

bool GURL::IsStandard() const {
  return url::IsStandard(spec_.data(), parsed_.scheme);
}

namespace {

bool IsAboutPath(const GURL& url, std::string_view allowed_path) {
  if (!url.SchemeIs(url::kAboutScheme) || url.has_host() ||
      url.has_username() || url.has_password() || url.has_port()) {
    return false;
  }
  // Compares the path component alone, so a query or ref after it does not prevent a match.
  return url.path_piece() == allowed_path;
}

}  // namespace

bool GURL::IsAboutBlank() const {
  return IsAboutPath(*this, url::kAboutBlankPath);
}

bool GURL::IsAboutSrcdoc() const {
  return IsAboutPath(*this, url::kAboutSrcdocPath);
}

// The comparison is exact, so the argument must be lower case, as schemes in a canonical spec are.
bool GURL::SchemeIs(std::string_view lower_ascii_scheme) const {
  return scheme_piece() == lower_ascii_scheme;
}

bool GURL::SchemeIsHTTPOrHTTPS() const {
  return SchemeIs(url::kHttpScheme) || SchemeIs(url::kHttpsScheme);
}

bool GURL::SchemeIsWSOrWSS() const {
  return SchemeIs(url::kWsScheme) || SchemeIs(url::kWssScheme);
}

bool GURL::SchemeIsFile() const {
  return SchemeIs(url::kFileScheme);
}

bool GURL::SchemeIsFileSystem() const {
  return SchemeIs(url::kFileSystemScheme);
}

bool GURL::SchemeIsBlob() const {
  return SchemeIs(url::kBlobScheme);
}

bool GURL::SchemeIsCryptographic() const {
  return SchemeIs(url::kHttpsScheme) || SchemeIs(url::kWssScheme);
}

std::string GURL::GetContent() const {
  return std::string(GetContentPiece());
}

// The view points into spec_, so it must not outlive this object or a change to it; GetContent
// returns a copy.
std::string_view GURL::GetContentPiece() const {
  if (!is_valid_)
    return std::string_view();
  return ComponentView(parsed_.GetContent());
}

// An explicit port wins. An https URL without one gets PORT_UNSPECIFIED from IntPort and then the
// scheme's default, 443; a non-standard scheme stays unspecified.
int GURL::EffectiveIntPort() const {
  const int port = IntPort();
  if (port == url::PORT_UNSPECIFIED && IsStandard())
    return url::DefaultPortForScheme(scheme_piece());
  return port;
}

int GURL::IntPort() const {
  // An absent port and an empty one are treated alike.
  if (!parsed_.port.is_nonempty())
    return url::PORT_UNSPECIFIED;
  return url::ParsePort(spec_.data(), parsed_.port);
}

bool GURL::HostIsIPAddress() const {
  return is_valid_ && url::HostIsIPAddress(host_piece());
}

std::string GURL::HostNoBrackets() const {
  return std::string(HostNoBracketsPiece());
}

std::string_view GURL::HostNoBracketsPiece() const {
  std::string_view host = host_piece();
  // Strips the brackets of an IPv6 literal, so [::1] becomes ::1. The size test comes first
  // because front and back need a nonempty string.
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
    return host.substr(1, host.size() - 2);
  return host;
}

bool GURL::DomainIs(std::string_view canonical_domain) const {
  if (!is_valid_)
    return false;
  return url::DomainIs(host_piece(), canonical_domain);
}

std::string GURL::PathForRequest() const {
  return std::string(PathForRequestPiece());
}

// Returns path and query without the ref. For /a?b#c with the path at index p, the ref begins at p
// + 5, after the '#'; the end is then p + 4 and the result is /a?b.
std::string_view GURL::PathForRequestPiece() const {
  if (!parsed_.path.is_valid())
    return std::string_view();
  const int end =
      parsed_.ref.is_valid() ? parsed_.ref.begin - 1 : static_cast<int>(spec_.size());
  return std::string_view(spec_).substr(
      static_cast<size_t>(parsed_.path.begin),
      static_cast<size_t>(end - parsed_.path.begin));
}

// /a/b.txt gives b.txt, a path ending in a slash gives an empty name, and a path without a slash
// is returned whole.
std::string GURL::ExtractFileName() const {
  const std::string_view path = path_piece();
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path
                                                     : path.substr(slash + 1));
}

bool GURL::EqualsIgnoringRef(const GURL& other) const {
  const auto without_ref = [](const GURL& url) {
    std::string_view spec = url.spec_;
    // The ref starts after the '#', so cutting at begin - 1 removes the '#' as well.
    if (url.parsed_.ref.is_valid())
      spec = spec.substr(0, static_cast<size_t>(url.parsed_.ref.begin - 1));
    return spec;
  };
  return without_ref(*this) == without_ref(other);
}

std::string_view GURL::ComponentView(const url::Component& component) const {
  // Absent components have a negative length, so they look the same as empty ones here; the has_
  // methods tell them apart.
  if (component.len <= 0)
    return std::string_view();
  return std::string_view(spec_).substr(static_cast<size_t>(component.begin),
                                        static_cast<size_t>(component.len));
}

// Prints the text of invalid URLs too, where spec() would print nothing.
std::ostream& operator<<(std::ostream& out, const GURL& url) {
  return out << url.possibly_invalid_spec();
}
