/*
 * Decides whether a caller passes one feature's rules. IsAvailableToContext() checks context type,
 * URL, location and channel in turn and refuses at the first that fails; IsAvailableToExtension()
 * needs an extension and checks only location and channel. A rule left unset is skipped.
 * Dependencies are merely stored, for the caller to resolve through dependencies().
 */
#include "extensions/common/features/simple_feature.h"

#include <algorithm>

#include "base/strings/string_util.h"
#include "extensions/common/features/feature_channel.h"

namespace extensions {

namespace {

bool IsComponentLocation(mojom::ManifestLocation location) {
  return location == mojom::ManifestLocation::kComponent ||
         location == mojom::ManifestLocation::kExternalComponent;
}

// The views point into the text given to Split(), so they must not outlive it.
struct SplitUrl {
  std::string_view scheme;
  std::string_view host;
  std::string_view path;
};

// Splits "scheme://authority/path?query#ref". Returns nothing for text
// without "://". Everything between "://" and the path is taken as the host,
// so a URL with user information or a port never equals a bare host.
std::optional<SplitUrl> Split(std::string_view url) {
  size_t scheme_end = url.find("://");
  if (scheme_end == std::string_view::npos || scheme_end == 0)
    return std::nullopt;
  SplitUrl split;
  split.scheme = url.substr(0, scheme_end);
  std::string_view rest = url.substr(scheme_end + 3);
  size_t host_end = rest.find_first_of("/?#");
  split.host = rest.substr(0, host_end);
  if (host_end == std::string_view::npos) {
    split.path = "/";
  } else if (rest[host_end] == '/') {
    split.path = rest.substr(host_end);
  } else {
    // "chrome://settings?x": the path of a standard URL is then "/".
    split.path = "/";
  }
  return split;
}

}  // namespace

SimpleFeature::SimpleFeature(std::string name) : name_(std::move(name)) {}
SimpleFeature::SimpleFeature(const SimpleFeature&) = default;
SimpleFeature::SimpleFeature(SimpleFeature&&) = default;
SimpleFeature& SimpleFeature::operator=(const SimpleFeature&) = default;
SimpleFeature& SimpleFeature::operator=(SimpleFeature&&) = default;
SimpleFeature::~SimpleFeature() = default;

// static
bool SimpleFeature::MatchesUrlPattern(std::string_view pattern, std::string_view url) {
  std::optional<SplitUrl> want = Split(pattern);
  std::optional<SplitUrl> have = Split(url);
  if (!want || !have || have->host.empty())
    return false;
  if (!base::EqualsCaseInsensitiveASCII(want->scheme, have->scheme) ||
      !base::EqualsCaseInsensitiveASCII(want->host, have->host)) {
    return false;
  }
  std::string_view path_prefix = want->path;
  if (!path_prefix.empty() && path_prefix.back() == '*') {
    path_prefix.remove_suffix(1);
    return base::StartsWith(have->path, path_prefix);
  }
  return have->path == path_prefix;
}

// Less stable channels have lower values: a feature held back to UNKNOWN is refused on CANARY,
// because CANARY is the greater.
bool SimpleFeature::MatchesChannel() const {
  return !channel_ || GetCurrentChannel() <= *channel_;
}

bool SimpleFeature::IsAvailableToContext(const CallerContext& context) const {
  if (!contexts_.empty() &&
      std::find(contexts_.begin(), contexts_.end(), context.context_type) == contexts_.end()) {
    return false;
  }
  if (!matches_.empty() &&
      std::none_of(matches_.begin(), matches_.end(), [&](const std::string& pattern) {
        return MatchesUrlPattern(pattern, context.url);
      })) {
    return false;
  }
  // A location rule can only be met by an extension, so setting one also refuses every context
  // that has none behind it.
  if (location_ && !IsAvailableToExtension(context))
    return false;
  return MatchesChannel();
}

bool SimpleFeature::IsAvailableToExtension(const CallerContext& context) const {
  if (!context.is_extension())
    return false;
  if (location_ == Location::kComponent && !IsComponentLocation(context.location))
    return false;
  return MatchesChannel();
}

}  // namespace extensions
