#ifndef EXTENSIONS_COMMON_FEATURES_SIMPLE_FEATURE_H_
#define EXTENSIONS_COMMON_FEATURES_SIMPLE_FEATURE_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "components/version_info/channel.h"
#include "extensions/common/caller_context.h"

namespace extensions {

// One set of rules under which an API or a permission is available. An empty
// rule list places no restriction of that kind.
class SimpleFeature {
 public:
  // Where the extension must have been loaded from.
  enum class Location {
    // kComponent or kExternalComponent.
    kComponent,
  };

  explicit SimpleFeature(std::string name);
  SimpleFeature(const SimpleFeature&);
  SimpleFeature(SimpleFeature&&);
  SimpleFeature& operator=(const SimpleFeature&);
  SimpleFeature& operator=(SimpleFeature&&);
  ~SimpleFeature();

  const std::string& name() const { return name_; }
  const std::vector<std::string>& dependencies() const { return dependencies_; }

  void set_contexts(std::vector<mojom::ContextType> contexts) { contexts_ = std::move(contexts); }
  // URL patterns of the form "scheme://host/path*": scheme and host must
  // equal the caller's (ASCII case aside), the caller's path must begin with
  // the pattern's path up to the "*".
  void set_matches(std::vector<std::string> matches) { matches_ = std::move(matches); }
  // Other features this one needs, such as "permission:settingsPrivate".
  void set_dependencies(std::vector<std::string> dependencies) {
    dependencies_ = std::move(dependencies);
  }
  void set_location(Location location) { location_ = location; }
  // The least stable channel this feature is held back to: available when
  // the current channel is this one or less stable.
  void set_channel(version_info::Channel channel) { channel_ = channel; }

  // The context type, URL and channel rules (not the dependencies).
  bool IsAvailableToContext(const CallerContext& context) const;
  // The location and channel rules, for the extension behind |context|; false
  // for a context of no extension.
  bool IsAvailableToExtension(const CallerContext& context) const;

  // Whether |url| matches one pattern of the form set_matches() takes.
  static bool MatchesUrlPattern(std::string_view pattern, std::string_view url);

 private:
  bool MatchesChannel() const;

  std::string name_;
  std::vector<mojom::ContextType> contexts_;
  std::vector<std::string> matches_;
  std::vector<std::string> dependencies_;
  std::optional<Location> location_;
  std::optional<version_info::Channel> channel_;
};

}  // namespace extensions

#endif  // EXTENSIONS_COMMON_FEATURES_SIMPLE_FEATURE_H_
