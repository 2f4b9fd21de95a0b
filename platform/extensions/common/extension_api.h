#ifndef EXTENSIONS_COMMON_EXTENSION_API_H_
#define EXTENSIONS_COMMON_EXTENSION_API_H_

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "extensions/common/caller_context.h"
#include "extensions/common/features/simple_feature.h"

namespace extensions {

// The browser's table of which contexts may use which extension APIs, and of
// which extensions may hold which API permissions. The browser asks it on
// every function call and every listener registration, never trusting the
// caller's own view.
class ExtensionAPI {
 public:
  static ExtensionAPI* GetSharedInstance();

  ExtensionAPI();
  ExtensionAPI(const ExtensionAPI&) = delete;
  ExtensionAPI& operator=(const ExtensionAPI&) = delete;
  ~ExtensionAPI();

  // |name| is an API ("settingsPrivate"), one of its functions
  // ("settingsPrivate.getPref") or events ("settingsPrivate.onPrefsChanged");
  // a function or event is available where its API is. An API the table
  // does not know is available to nobody.
  bool IsAvailable(std::string_view name, const CallerContext& context) const;

  // Whether the extension behind |context| holds |permission|: its manifest
  // declares it and a rule of the permission admits the extension.
  bool HoldsPermission(std::string_view permission, const CallerContext& context) const;

 private:
  bool DependenciesMet(const SimpleFeature& feature, const CallerContext& context) const;

  std::map<std::string, std::vector<SimpleFeature>, std::less<>> api_features_;
  std::map<std::string, std::vector<SimpleFeature>, std::less<>> permission_features_;
};

}  // namespace extensions

#endif  // EXTENSIONS_COMMON_EXTENSION_API_H_
